/*
 * Holds one JSON value as a kind with text, items or members, and converts it to and from C++
 * types. Numbers stay as text until a caller asks for a type, so storing them loses no digits.
 * Objects are vectors searched in order, which keeps members in the order they were added. Typed
 * readers check the kind and throw JsonException, whose path can be extended outwards, one step at
 * a time.
 */
#include "runtime/json.h"

#include "runtime/decimal.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tumbletile
{

namespace
{

std::string_view Describe(JsonKind kind)
{
    // The kind's value is the index, so this list must follow the order of JsonKind.
    constexpr std::array names = {"null", "a boolean", "a number", "a string", "an array", "an object"};
    return names[static_cast<int>(kind)];
}

template <class T>
std::string RealText(T number)
{
    const std::string text = ToText(number);
    // A whole number gets ".0" so that it still reads as a real: 3.0 is stored as "3.0", which
    // IsInteger refuses.
    return std::isfinite(number) && text.find_first_of(".E") == text.npos ? text + ".0" : text;
}

template <class T>
T ToInteger(const std::string& digits)
{
    auto value = TryParse<T>(digits);
    // Text that is not plain digits is accepted if its exact value is whole: "5.0" gives 5, while
    // "5.5" throws.
    if (const auto exact = value ? std::nullopt : Decimal::TryParse(digits); exact && *exact == exact->Truncate())
    {
        value = TryParse<T>(exact->Truncate().ToString());
    }
    if (!value)
    {
        using Limits = std::numeric_limits<T>;
        throw JsonException(
            Format("expected an integer from {0} to {1}, found {2}", Limits::min(), Limits::max(), digits));
    }
    return *value;
}

// JSON has no literals for NaN and the infinities, so the constructors store them as strings.
// Comparing with ToText keeps reading and writing in step.
std::optional<double> NonFinite(std::string_view text)
{
    for (const double value : {double{NAN}, double{INFINITY}, double{-INFINITY}})
    {
        if (text == ToText(value))
        {
            return value;
        }
    }
    return std::nullopt;
}

}

JsonException::JsonException(std::string problem, std::string path)
    : Exception(path.empty() ? problem : path + ": " + problem), _problem(std::move(problem)), _path(std::move(path))
{
}

JsonException JsonException::Within(std::string_view step) const
{
    // A dot goes before a name but not before an index: step "items" turns "[2]" into "items[2]"
    // and "id" into "items.id".
    return JsonException(_problem, std::string(step) + (_path.empty() || _path.starts_with('[') ? "" : ".") + _path);
}

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json::Json(JsonKind kind, std::string text) : _kind(kind), _text(std::move(text)) {}

Json::Json(std::nullptr_t) {}

Json::Json(std::string text) : Json(JsonKind::String, std::move(text)) {}

Json::Json(std::string_view text) : Json(std::string(text)) {}

Json::Json(const char* text) : Json(text ? JsonKind::String : JsonKind::Null, text ? text : "") {}

Json::Json(double number) : Json(std::isfinite(number) ? JsonKind::Number : JsonKind::String, RealText(number)) {}

Json::Json(float number) : Json(std::isfinite(number) ? JsonKind::Number : JsonKind::String, RealText(number)) {}

// Taking the value by copy or move first makes it possible to assign a value from inside this
// one's own tree, which the assignments below would otherwise destroy.
Json& Json::operator=(Json other) noexcept
{
    _kind = other._kind;
    _text = std::move(other._text);
    _items = std::move(other._items);
    _members = std::move(other._members);
    return *this;
}

Json Json::Array()
{
    return Json(JsonKind::Array, {});
}

Json Json::Array(std::vector<Json> items)
{
    Json array = Array();
    array._items = std::move(items);
    return array;
}

Json Json::Object()
{
    return Json(JsonKind::Object, {});
}

Json Json::Object(std::initializer_list<JsonMember> members)
{
    Json object = Object();
    for (const auto& [name, value] : members)
    {
        // Set replaces on a repeated name, so the last value wins but keeps the first one's place.
        object.Set(name, value);
    }
    return object;
}

void Json::Expect(JsonKind kind) const
{
    if (_kind != kind)
    {
        throw JsonException(Format("expected {0}, found {1}", Describe(kind), Describe(_kind)));
    }
}

bool Json::IsInteger() const
{
    // Judges the spelling and not the value: "5.0" is no integer here, though AsInt reads it as 5.
    return IsNumber() && _text.find_first_of(".eE") == _text.npos;
}

bool Json::AsBool() const
{
    Expect(JsonKind::Bool);
    return _text == "1";
}

int Json::AsInt() const
{
    Expect(JsonKind::Number);
    return ToInteger<int>(_text);
}

std::int64_t Json::AsInt64() const
{
    Expect(JsonKind::Number);
    return ToInteger<std::int64_t>(_text);
}

std::uint64_t Json::AsUInt64() const
{
    Expect(JsonKind::Number);
    return ToInteger<std::uint64_t>(_text);
}

float Json::AsFloat() const
{
    // Going through a double would round twice.
    const auto value = IsNumber() ? Tumbletile::TryParse<float>(_text) : std::nullopt;
    // The fallback reads the strings for NaN and the infinities, and throws for other kinds.
    return value ? *value : static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    if (const auto value = IsString() ? NonFinite(_text) : std::nullopt)
    {
        return *value;
    }
    Expect(JsonKind::Number);

    // The parser refuses numbers that are too large, so only one that is too close to zero can fail here.
    return Tumbletile::TryParse<double>(_text).value_or(0);
}

const std::string& Json::AsString() const
{
    Expect(JsonKind::String);
    return _text;
}

std::size_t Json::Size() const
{
    // Scalars and null have no members, so their size is 0.
    return IsArray() ? _items.size() : _members.size();
}

const std::vector<Json>& Json::Items() const
{
    Expect(JsonKind::Array);
    return _items;
}

std::vector<Json>& Json::Items()
{
    Expect(JsonKind::Array);
    return _items;
}

const Json& Json::At(std::size_t index) const
{
    // Items also checks the kind, so a value that is no array throws here.
    if (index >= Items().size())
    {
        throw JsonException("is missing", Format("[{0}]", index));
    }
    return _items[index];
}

void Json::Add(Json item)
{
    // Null becomes an array with its first item; the other kinds are left for Items to refuse.
    _kind = IsNull() ? JsonKind::Array : _kind;
    Items().push_back(std::move(item));
}

const std::vector<JsonMember>& Json::Members() const
{
    Expect(JsonKind::Object);
    return _members;
}

const Json* Json::Find(std::string_view name) const
{
    // Does not check the kind: a value that is no object has no members, so the result is null
    // rather than an error.
    const auto member = std::ranges::find(_members, name, &JsonMember::name);
    return member == _members.end() ? nullptr : &member->value;
}

Json* Json::Find(std::string_view name)
{
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

bool Json::Contains(std::string_view name) const
{
    return Find(name) != nullptr;
}

const Json& Json::At(std::string_view name) const
{
    Expect(JsonKind::Object);
    if (const Json* value = Find(name))
    {
        return *value;
    }
    throw JsonException("is missing", std::string(name));
}

const Json& Json::operator[](std::string_view name) const
{
    // One shared null stands for each absent member, so lookups can be chained through missing
    // names without throwing.
    static const Json null;
    const Json* value = Find(name);
    return value ? *value : null;
}

Json& Json::Set(std::string_view name, Json value)
{
    _kind = IsNull() ? JsonKind::Object : _kind;
    Expect(JsonKind::Object);
    if (Json* present = Find(name))
    {
        // Replacing in place keeps the member's position.
        return *present = std::move(value);
    }
    // Growing the vector can move its members, so a reference returned earlier may no longer be
    // valid after this.
    _members.push_back({std::string(name), std::move(value)});
    return _members.back().value;
}

bool Json::Remove(std::string_view name)
{
    const auto member = std::ranges::find(_members, name, &JsonMember::name);
    if (member == _members.end())
    {
        return false;
    }
    _members.erase(member);
    return true;
}

bool Json::operator==(const Json& other) const
{
    // The member search below looks one way only, so without the size check an object would equal
    // a larger one that contains it.
    if (_kind != other._kind || Size() != other.Size())
    {
        return false;
    }
    // Unless both are integers, numbers compare by value, so 1.0 equals 1. Two integers compare by
    // text, since a double cannot tell 9007199254740993 from 9007199254740992.
    if (IsNumber() && !(IsInteger() && other.IsInteger()))
    {
        return AsDouble() == other.AsDouble();
    }
    // Looking members up by name makes their order irrelevant, while the items of arrays must
    // match in order.
    const auto isInOther = [&](const JsonMember& member) {
        const Json* value = other.Find(member.name);
        return value && *value == member.value;
    };
    return _text == other._text && _items == other._items && std::ranges::all_of(_members, isInOther);
}

}
