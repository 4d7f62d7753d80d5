#pragma once

#include "runtime/exception.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// JSON that is malformed, or that is not what its reader expects: "levels[3].id: expected an integer, found a string".
class JsonException : public Exception
{
public:
    explicit JsonException(std::string problem, std::string path = {});

    const std::string& Problem() const { return _problem; }
    const std::string& Path() const { return _path; }

    /// The same error as seen from the enclosing value. A step is a member's name or "[3]".
    JsonException Within(std::string_view step) const;

private:
    std::string _problem;
    std::string _path;
};

enum class JsonKind
{
    Null,
    Bool,
    Number,
    String,
    Array,
    Object,
};

enum class JsonLayout
{
    Compact,
    /// One member or item to a line, indented by two blanks.
    Pretty,
};

struct JsonMember;

/// A JSON value. Members keep their order and numbers their exact digits. Asking a value for what it is not throws
/// JsonException. To map whole records, see json_record.h.
class Json
{
public:
    /// Texts that nest deeper are refused.
    static constexpr int MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);

    /// A whole number is written as "2.0". JSON has no number for NaN and the infinities, so they become strings.
    Json(double number);
    Json(float number);

    template <std::integral T>
    Json(T value) : Json(std::same_as<T, bool> ? JsonKind::Bool : JsonKind::Number, std::to_string(value))
    {
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::vector<Json> items);
    static Json Object();

    /// `Json::Object({{"level", 3}, {"won", true}})`
    static Json Object(std::initializer_list<JsonMember> members);

    /// Comments are skipped. Of two members with one name the later value counts. Parse throws JsonException.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    JsonKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == JsonKind::Null; }
    bool IsBool() const { return _kind == JsonKind::Bool; }
    bool IsNumber() const { return _kind == JsonKind::Number; }
    bool IsString() const { return _kind == JsonKind::String; }
    bool IsArray() const { return _kind == JsonKind::Array; }
    bool IsObject() const { return _kind == JsonKind::Object; }

    /// Whether this is a number written without a point or an exponent.
    bool IsInteger() const;

    bool AsBool() const;

    /// These take any whole number that fits, also "2.0".
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;

    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// The number of items or members; 0 for other values.
    std::size_t Size() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const Json& At(std::size_t index) const;

    /// Appends an item. Null becomes an array first.
    void Add(Json item);

    /// `for (const auto& [name, value] : json.Members())`
    const std::vector<JsonMember>& Members() const;

    /// Null when there is no such member, or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    bool Contains(std::string_view name) const;

    /// A member that must be there.
    const Json& At(std::string_view name) const;

    /// The member, or a null value where Find finds none. It never adds one: Set does.
    const Json& operator[](std::string_view name) const;

    /// Adds a member or replaces its value, and returns the stored value. Null becomes an object first.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);

    /// The value as JSON text.
    std::string ToString(JsonLayout layout = JsonLayout::Compact) const;

    /// Numbers are compared by value, and objects without regard to order.
    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;
    friend class JsonWriter;

    Json(JsonKind kind, std::string text);
    void Expect(JsonKind kind) const;

    JsonKind _kind = JsonKind::Null;
    /// A string's content, a number's digits, or "1" or "0" for a boolean.
    std::string _text;
    std::vector<Json> _items;
    std::vector<JsonMember> _members;
};

/// A name and its value in a JSON object.
struct JsonMember
{
    std::string name;
    Json value;
};

}
