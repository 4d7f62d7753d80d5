/*
 * Maps C++ types to JSON and back at compile time. ToJson and ReadJson each pick one branch by
 * what a type offers, and call themselves again for the contents of records, collections,
 * optionals and pointers. Records go through JsonFields, which gets ListFields as a plain function
 * pointer and so needs no knowledge of the record's type. The functions at the end add parsing,
 * printing and default values on top of these two.
 */
#pragma once

#include "runtime/format.h"
#include "runtime/json_converters.h"
#include "runtime/json_fields.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Tumbletile
{

// A record lists its fields once, in order, and that list serves both reading and writing:
//
//     struct Progress
//     {
//         int level = 1;
//         std::optional<std::string> name;
//
//         void Fields(JsonFields& field)
//         {
//             field("level", level);
//             field("name", name);
//         }
//     };
//
// A field is a boolean, number, string, enum (written as its number, read from either its number or its name), Json,
// record, optional, smart pointer, sequence, set or map of these, or any type that has a JsonConverter.

namespace JsonMapping
{

// The general JsonConverter is declared but never defined, so sizeof works only where a
// specialisation exists. That specialisation must be visible before the type is first mapped.
template <class T>
concept Converted = requires { sizeof(JsonConverter<T>); };

template <class T>
concept Record = requires(T& record, JsonFields& fields) { record.Fields(fields); };

template <class T>
concept Optional = requires(T& value) { value.has_value(); };

template <class T>
concept Pointer = requires { typename T::element_type; };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Collection = requires(T& value) { value.begin(); };

template <class T>
void ListFields(void* record, JsonFields& fields)
{
    static_cast<T*>(record)->Fields(fields);
}

template <class T>
Json WriteCollection(const T& collection)
{
    Json json = Map<T> ? Json::Object() : Json::Array();
    for (const typename T::value_type& item : collection)
    {
        // Member names are texts, so each key is turned into one: an int key 7 becomes "7". Keys
        // that give the same text would share one member, and the last value would stay.
        if constexpr (Map<T>)
            json.Set(ToText(item.first), ToJson(item.second));
        else
            json.Add(ToJson(item));
    }
    return json;
}

template <class T>
void ReadMap(const Json& json, T& map, JsonMode mode)
{
    for (const JsonMember& member : json.Members())
    {
        typename T::key_type key{};
        // The name goes in as a JSON string and is read leniently even in strict mode, since a
        // number used as key can only appear quoted: "7" is read back as 7.
        JsonFields::ReadMember(member.name, member.name, &key, &JsonFields::Read<decltype(key)>, JsonMode::Lenient);
        // The entry is created before its value is read. Two names that give the same key, such as
        // "1" and "1.0" for an int, are read into the same entry one after the other.
        JsonFields::ReadMember(member.name, member.value, &map[key], &JsonFields::Read<typename T::mapped_type>, mode);
    }
}

template <class T>
void ReadSequence(const Json& json, T& sequence, JsonMode mode)
{
    // A type without clear(), such as std::array, has a fixed size, and the JSON must then bring
    // exactly that many items.
    constexpr bool canGrow = requires { sequence.clear(); };
    if (!canGrow && json.Items().size() != sequence.size())
    {
        throw JsonException(Format("expected {0} items, found {1}", sequence.size(), json.Size()));
    }
    for (std::size_t index = 0; index < json.Items().size(); ++index)
    {
        auto item = typename T::value_type();
        JsonFields::ReadItem(index, json.At(index), &item, &JsonFields::Read<decltype(item)>, mode);
        // Inserting at the end works for sequences and sets alike; for a set the position is a
        // mere hint, and duplicates are dropped.
        if constexpr (canGrow)
            sequence.insert(sequence.end(), std::move(item));
        else
            sequence[index] = std::move(item);
    }
}

template <class T>
void ReadCollection(const Json& json, T& collection, JsonMode mode)
{
    // Emptied before the check for null, so that outside strict mode null gives an empty
    // collection. A fixed-size one keeps its items then. In strict mode null goes on to the
    // readers below, which throw.
    if constexpr (requires { collection.clear(); })
        collection.clear();
    if (json.IsNull() && mode != JsonMode::Strict)
        return;
    if constexpr (Map<T>)
        ReadMap(json, collection, mode);
    else
        ReadSequence(json, collection, mode);
}

template <class T>
void ReadNullable(const Json& json, T& value, JsonMode mode)
{
    if (json.IsNull())
    {
        value.reset();
        return;
    }
    if constexpr (Pointer<T>)
    {
        // A pointer gets a new object, so others that share the old one do not see it change, and
        // fields the JSON lacks take their defaults. The old object stays in place if reading
        // throws.
        auto content = std::make_unique<std::remove_const_t<typename T::element_type>>();
        ReadJson(json, *content, mode);
        value = std::move(content);
    }
    else
    {
        // Unlike a pointer, an optional that holds a value is read into, and its record keeps the
        // fields the JSON lacks.
        ReadJson(json, value ? *value : value.emplace(), mode);
    }
}

}

template <class T>
Json ToJson(const T& value)
{
    using namespace JsonMapping;
    // The order matters. A converter comes first, so it overrides the usual form of an enum or a
    // record. Texts have begin() as well and are kept out of the collections, or they would be
    // written as arrays of characters.
    if constexpr (Converted<T>)
        return JsonConverter<T>::Write(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (Record<T>)
        return JsonFields::WriteRecord(&value, &ListFields<T>);
    else if constexpr (Optional<T> || Pointer<T>)
        return value ? ToJson(*value) : Json();
    else if constexpr (Collection<T> && !std::is_convertible_v<const T&, std::string_view>)
        return WriteCollection(value);
    else
        return Json(value);
}

/// Reads into an existing value: a record keeps the fields that the JSON lacks, and a collection is replaced.
/// Throws JsonException, which may leave the value half read.
template <class T>
void ReadJson(const Json& json, T& value, JsonMode mode)
{
    using namespace JsonMapping;
    using namespace JsonScalars;
    // Order decides here too: bool counts as unsigned, and float and double count as signed, so
    // they must be caught before the integer branches. std::string likewise has to come before the
    // collections. The last assertion depends on T, so it fires only for a type that reaches it.
    if constexpr (Converted<T>)
        value = JsonConverter<T>::Read(json);
    else if constexpr (std::is_same_v<T, Json>)
        value = json;
    else if constexpr (std::is_same_v<T, bool>)
        value = ReadBool(json, mode);
    else if constexpr (std::is_same_v<T, float>)
        value = ReadFloat(json, mode);
    else if constexpr (std::is_same_v<T, double>)
        value = ReadDouble(json, mode);
    else if constexpr (std::is_signed_v<T>)
        value = static_cast<T>(ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), mode));
    else if constexpr (std::is_unsigned_v<T>)
        value = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max(), mode));
    else if constexpr (std::is_same_v<T, std::string>)
        value = ReadString(json, mode);
    else if constexpr (NamedEnum<T>)
        value = static_cast<T>(ReadEnum(json, &EnumTableOf(T{}), mode));
    else if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(ReadEnum(json, nullptr, mode));
    else if constexpr (Record<T>)
        JsonFields::ReadRecord(json, &value, &ListFields<T>, mode);
    else if constexpr (Optional<T> || Pointer<T>)
        ReadNullable(json, value, mode);
    else if constexpr (Collection<T>)
        ReadCollection(json, value, mode);
    else
        static_assert(sizeof(T) == 0, "Give this type a public Fields(JsonFields&) or a JsonConverter.");
}

/// Throws JsonException.
template <class T>
T FromJson(const Json& json, JsonMode mode = JsonMode::Lenient)
{
    // Starts from the type's defaults, which remain for members that are missing.
    T value = T();
    ReadJson(json, value, mode);
    return value;
}

template <class T>
std::string ToJsonText(const T& value, JsonLayout layout = JsonLayout::Compact)
{
    return ToJson(value).ToString(layout);
}

/// Throws JsonException.
template <class T>
T FromJsonText(std::string_view text, JsonMode mode = JsonMode::Lenient)
{
    return FromJson<T>(Json::Parse(text), mode);
}

/// Empty when the text is malformed, is "null" or does not fit the type.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text, JsonMode mode = JsonMode::Lenient)
{
    try
    {
        // Read as an optional, so that "null" gives an empty result and not a default T.
        return FromJsonText<std::optional<T>>(text, mode);
    }
    catch (const Exception&)
    {
        // Catches more than JsonException because a converter at the top level may throw another
        // kind, which no ReadMember has wrapped.
        return std::nullopt;
    }
}

}
