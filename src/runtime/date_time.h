#pragma once

#include "runtime/enum_names.h"
#include "runtime/time_span.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

struct Culture;

enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local,
};
TUMBLETILE_ENUM_NAMES(DateTimeKind, Unspecified, Utc, Local);

enum class DayOfWeek
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};
TUMBLETILE_ENUM_NAMES(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A reading of a calendar and clock in the years 1 to 9999, in ticks of 100 ns. Comparison and subtraction ignore
/// the kind. Whatever would leave the range throws ArgumentOutOfRangeException.
class DateTime
{
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's time, as Clock tells it.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    /// These give UTC times.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads the form of ToBinary. Throws ArgumentException when the number is no time.
    static DateTime FromBinary(std::int64_t packed);

    /// The moment that the form of ToBinary holds, in UTC: for a local time the instant it was stored as, read without
    /// the local clock, which cannot tell apart the two readings of the hour that summer time repeats. Throws
    /// ArgumentException when the number is no time.
    static DateTime InstantFromBinary(std::int64_t packed);

    /// Reads ISO 8601 (with "T" or a blank), RFC 1123 and "M/d/yyyy H:mm:ss" with or without AM or PM; the time is
    /// optional. "Z" or "GMT" gives a UTC time, an offset a local time, and no zone an unspecified one.
    static std::optional<DateTime> TryParse(std::string_view text);

    /// Reads exactly what ToString writes with this pattern.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    /// These throw FormatException.
    static DateTime Parse(std::string_view text);
    static DateTime ParseExact(std::string_view text, std::string_view pattern);

    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    Tumbletile::DayOfWeek DayOfWeek() const;

    /// Weeks begin on Monday and week 1 is the first full one; days before it are in the last week of the year before.
    int WeekOfYear() const;

    /// The midnight that began the day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// The same reading with another kind.
    DateTime WithKind(DateTimeKind kind) const;

    /// An unspecified time is taken to be of the other kind. The result is clamped to the range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// A local time is converted to UTC first; an unspecified one counts as UTC.
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    /// The kind in the top two bits and the ticks below them; a local time is stored as its UTC instant.
    std::int64_t ToBinary() const;

    /// The form of ToBinary for this moment marked as a local time, as the local reading would store it. Unless its
    /// kind is local, the time is taken as UTC.
    std::int64_t ToLocalBinary() const;

    /// A standard pattern ("O" is ISO 8601 with seven fraction digits, "R" RFC 1123; also d, D, f, F, g, G, s, t, T
    /// and u) or a custom one such as "yyyy-MM-dd HH:mm:ss.fff". The default is "G".
    std::string ToString(std::string_view pattern = {}) const;
    std::string ToString(std::string_view pattern, const Culture& culture) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const;
    DateTime& operator+=(TimeSpan span);
    DateTime& operator-=(TimeSpan span);
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// The sum, held to the years 1 to 9999: for times that come from storage, where a throw would stop every launch.
DateTime AddSaturated(DateTime time, TimeSpan span);

}
