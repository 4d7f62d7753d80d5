/*
 * Turns single values into JSON and back: dates, decimals and versions through their converters,
 * and booleans, numbers, texts and enums through the readers in JsonScalars. The mode decides how
 * far a reader may stretch; the converters are given no mode and treat a value alike in each.
 * Numbers and enums first pass through Unquoted, which yields the number inside a quoted one, and
 * the accessors of Json or the helpers here then throw a JsonException for what does not fit.
 */
#include "runtime/json_converters.h"

#include "runtime/date_time.h"
#include "runtime/decimal.h"
#include "runtime/format.h"
#include "runtime/guid.h"
#include "runtime/parse.h"
#include "runtime/version.h"

#include <algorithm>
#include <ranges>

namespace Tumbletile
{

namespace
{

/// Whether the text might spell a number. One without a digit never does, and parsing it would throw and catch an
/// exception: that is most enum names, read leniently from every level at each start.
bool MaySpellNumber(std::string_view text)
{
    return std::ranges::any_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// In lenient mode, the number that a string spells. Otherwise the value itself.
Json Unquoted(const Json& json, JsonMode mode)
{
    // The string "12" becomes the number 12. A string such as "[1]" parses too but is no number,
    // so it stays the string it was, and the caller's accessor or name lookup decides about it.
    const bool quoted = mode != JsonMode::Strict && json.IsString() && MaySpellNumber(json.AsString());
    const auto content = quoted ? Json::TryParse(json.AsString()) : std::nullopt;
    return content && content->IsNumber() ? *content : json;
}

template <class T>
T InRange(T value, T min, T max)
{
    if (value < min || value > max)
    {
        throw JsonException(Format("expected an integer from {0} to {1}, found {2}", min, max, value));
    }
    return value;
}

template <class T>
T ParseAs(std::string_view what, std::string_view text)
{
    if (const auto value = T::TryParse(text))
    {
        return *value;
    }
    throw JsonException(Format("expected {0}, found {1}", what, Json(text)));
}

}

Json JsonConverter<DateTime>::Write(const DateTime& value)
{
    return value.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

DateTime JsonConverter<DateTime>::Read(const Json& json)
{
    return ParseAs<DateTime>("a date and time", json.AsString());
}

Json JsonConverter<Decimal>::Write(const Decimal& value)
{
    // Parsing the text makes the result a JSON number, where the text alone would become a string.
    // "F1" gives a decimal without fraction digits its one zero: 5 is written as 5.0.
    return Json::Parse(value.ToString(value.Scale() == 0 ? "F1" : ""));
}

Decimal JsonConverter<Decimal>::Read(const Json& json)
{
    // A number goes in as its own digits, not by way of a double, which could round them.
    return ParseAs<Decimal>("a decimal number", json.IsString() ? json.AsString() : json.ToString());
}

Json JsonConverter<Version>::Write(const Version& value)
{
    return value.ToString();
}

Version JsonConverter<Version>::Read(const Json& json)
{
    return ParseAs<Version>("a version", json.AsString());
}

namespace JsonScalars
{

bool ReadBool(const Json& json, JsonMode mode)
{
    if (mode != JsonMode::Strict && json.IsNumber())
    {
        return json.AsDouble() != 0;
    }
    const auto quoted = mode != JsonMode::Strict && json.IsString() ? TryParse<bool>(json.AsString()) : std::nullopt;
    // A string that spells no boolean ends up in AsBool as well, which throws.
    return quoted ? *quoted : json.AsBool();
}

std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max, JsonMode mode)
{
    return InRange(Unquoted(json, mode).AsInt64(), min, max);
}

std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max, JsonMode mode)
{
    // The type is spelled out because the plain 0 is an int, and T could not be deduced from mixed
    // types.
    return InRange<std::uint64_t>(Unquoted(json, mode).AsUInt64(), 0, max);
}

float ReadFloat(const Json& json, JsonMode mode)
{
    return Unquoted(json, mode).AsFloat();
}

double ReadDouble(const Json& json, JsonMode mode)
{
    return Unquoted(json, mode).AsDouble();
}

std::string ReadString(const Json& json, JsonMode mode)
{
    if (mode == JsonMode::Strict || json.IsString() || json.IsArray() || json.IsObject())
    {
        // For an array or an object this call is there to throw, as it is for any value but a
        // string in strict mode.
        return json.AsString();
    }
    return json.IsNull() ? "" : json.ToString();
}

std::int64_t ReadEnum(const Json& json, const EnumTable* names, JsonMode mode)
{
    const Json value = Unquoted(json, mode);
    if (!names || !value.IsString())
    {
        // Without a table of names, a string that spells no number fails here in AsInt. With one,
        // strict mode takes only numbers that have a name, while the other modes let an undefined
        // number through unchanged.
        const int number = value.AsInt();
        if (!names || mode != JsonMode::Strict || names->Contains(number))
        {
            return number;
        }
    }
    else if (const auto number = names->TryParse(value.AsString(), mode == JsonMode::Lenient))
    {
        return *number;
    }
    const auto allowed = names->Entries() | std::views::transform(&EnumTable::Entry::name);
    throw JsonException(Format("expected one of {0}, found {1}", Join(", ", allowed), json));
}

}

}
