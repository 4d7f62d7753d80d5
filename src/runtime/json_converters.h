#pragma once

#include "runtime/enum_names.h"
#include "runtime/json_fields.h"

#include <cstdint>
#include <string>

namespace Tumbletile
{

class DateTime;
class Decimal;
class Guid;
class TimeSpan;
class Version;

/// Specialise this to give a type its JSON form everywhere: `static Json Write(const T&)`, `static T Read(const
/// Json&)`.
template <class T>
struct JsonConverter;

/// ISO 8601, with as many fraction digits as needed and the zone of the time's kind.
template <>
struct JsonConverter<DateTime>
{
    static Json Write(const DateTime& value);
    static DateTime Read(const Json& json);
};

/// A number with all its digits, and at least one after the point.
template <>
struct JsonConverter<Decimal>
{
    static Json Write(const Decimal& value);
    static Decimal Read(const Json& json);
};

template <>
struct JsonConverter<Version>
{
    static Json Write(const Version& value);
    static Version Read(const Json& json);
};

/// The readers of single values behind ReadJson.
namespace JsonScalars
{

bool ReadBool(const Json& json, JsonMode mode);
std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max, JsonMode mode);
std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max, JsonMode mode);
float ReadFloat(const Json& json, JsonMode mode);
double ReadDouble(const Json& json, JsonMode mode);
std::string ReadString(const Json& json, JsonMode mode);

/// Takes a name or a number. `names` is null for an enum that has none.
std::int64_t ReadEnum(const Json& json, const EnumTable* names, JsonMode mode);

}

/// Stores an enum by its name, not its number: `field("tone", tone, JsonEnumName<Tone>{})`.
template <NamedEnum E>
struct JsonEnumName
{
    static Json Write(E value) { return EnumName(value); }

    static E Read(const Json& json)
    {
        return static_cast<E>(JsonScalars::ReadEnum(json, &EnumTableOf(E{}), JsonMode::Lenient));
    }
};

}
