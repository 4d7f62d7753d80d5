#pragma once

#include "runtime/json.h"

#include <string_view>
#include <vector>

namespace Tumbletile
{

enum class JsonMode
{
    /// For saves and remote values: unknown members are ignored, names match in any case, numbers and booleans may be
    /// quoted, and null is read as an empty text or collection.
    Lenient,
    /// As lenient, but member and enumerator names match only in their own case: for a format whose readers tell
    /// "launches" from "Launches". A record asks for it with `JsonFields::MatchNamesInTheirCase`.
    CaseSensitive,
    /// For shipped content: unknown members, undefined enumerators and values of another type are errors.
    Strict,
};

template <class T>
Json ToJson(const T& value);

template <class T>
void ReadJson(const Json& json, T& value, JsonMode mode = JsonMode::Lenient);

/// Visits the fields of a record, to write them or to read them. See json_record.h.
class JsonFields
{
public:
    /// A field that keeps its value when the member is missing.
    template <class T>
    void operator()(std::string_view name, T& value)
    {
        Visit(name, &value, &Write<T>, &Read<T>);
    }

    /// A field with a form of its own. A converter has `static Json Write(const T&)` and `static T Read(const Json&)`.
    template <class T, class Converter>
    void operator()(std::string_view name, T& value, Converter)
    {
        Visit(
            name, &value, [](const void* field) -> Json { return Converter::Write(*static_cast<const T*>(field)); },
            [](const Json& json, void* field, JsonMode) { *static_cast<T*>(field) = Converter::Read(json); });
    }

    /// A field whose member must be there.
    template <class T>
    void Required(std::string_view name, T& value)
    {
        Require(name);
        (*this)(name, value);
    }

    /// An optional or a pointer that is left out, not written as null, while it is empty.
    template <class T>
    void OmitEmpty(std::string_view name, T& value)
    {
        if (IsReading() || value)
        {
            (*this)(name, value);
        }
    }

    /// From here on, this record's members and everything inside them match names only in their own case. Call it
    /// before the fields; it changes nothing in strict reading, which matches so already.
    void MatchNamesInTheirCase()
    {
        if (_mode == JsonMode::Lenient)
            _mode = JsonMode::CaseSensitive;
    }

    /// For a record that has work to do after reading. While it is being written, a record must not change.
    bool IsReading() const { return _source != nullptr; }

    using Lister = void (*)(void* record, JsonFields& fields);
    static Json WriteRecord(const void* record, Lister list);
    static void ReadRecord(const Json& json, void* record, Lister list, JsonMode mode);

    using Reader = void (*)(const Json& json, void* value, JsonMode mode);

    /// These read one member or item, and put its name or index into the path of any error.
    static void ReadMember(std::string_view name, const Json& json, void* value, Reader read, JsonMode mode);
    static void ReadItem(std::size_t index, const Json& json, void* value, Reader read, JsonMode mode);

    template <class T>
    static void Read(const Json& json, void* value, JsonMode mode)
    {
        ReadJson(json, *static_cast<T*>(value), mode);
    }

private:
    using Writer = Json (*)(const void* value);

    template <class T>
    static Json Write(const void* value)
    {
        return ToJson(*static_cast<const T*>(value));
    }

    JsonFields() = default;
    void Visit(std::string_view name, void* value, Writer write, Reader read);
    void Require(std::string_view name) const;
    const JsonMember* FindMember(std::string_view name) const;

    Json _written;
    const Json* _source = nullptr;
    JsonMode _mode = JsonMode::Lenient;
    std::vector<const JsonMember*> _visited;
};

}
