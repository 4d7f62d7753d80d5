/*
 * Does the calendar and time zone arithmetic of DateTime on a single count of ticks since the
 * start of year 1. Calendar fields are worked out from that count through std::chrono at each
 * call, and nothing is cached. Sums are checked and throw when they leave the range, while zone
 * conversions and AddSaturated clamp instead. Clock supplies the present time and the offsets;
 * since the packed form keeps a local time as its UTC instant, both packing and unpacking one ask
 * Clock for an offset.
 */
#include "runtime/date_time.h"

#include "runtime/clock.h"
#include "runtime/exception.h"

#include <algorithm>
#include <chrono>

namespace Tumbletile
{

namespace
{

using Wide = __int128;

constexpr std::int64_t EpochDays = 719'162;
constexpr std::int64_t EpochTicks = EpochDays * TimeSpan::TicksPerDay;
// Ticks take the low 62 bits and the kind the two above: MaxTicks, about 3.16e18, fits below 2^62,
// about 4.61e18. Local is 2, so it sets the sign bit and makes the packed number negative.
constexpr int KindShift = 62;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << KindShift;

void RequireInRange(bool isInRange)
{
    if (!isInRange)
    {
        throw ArgumentOutOfRangeException("The value is not a representable date and time.");
    }
}

// The sum arrives in 128 bits, so it cannot overflow before the range is tested.
DateTime Checked(Wide ticks, DateTimeKind kind)
{
    RequireInRange(ticks >= 0 && ticks <= DateTime::MaxTicks);
    return DateTime(static_cast<std::int64_t>(ticks), kind);
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind)
{
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

std::chrono::year_month_day ToCalendar(std::int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - EpochDays));
}

DateTime AddUnits(DateTime time, double count, std::int64_t ticksPerUnit)
{
    const double milliseconds = count * static_cast<double>(ticksPerUnit / TimeSpan::TicksPerMillisecond);
    // Tested before the conversion to a TimeSpan; NaN fails the comparison and throws as well.
    RequireInRange(std::abs(milliseconds) <= static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond));
    return time + TimeSpan::FromMilliseconds(milliseconds);
}

std::int64_t UnitsSinceEpoch(DateTime time, std::int64_t ticksPerUnit)
{
    const DateTime utc = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
    // Dividing each count before subtracting rounds down on both sides of 1970: one tick before
    // the epoch is second -1, where dividing the difference would give 0.
    return utc.Ticks() / ticksPerUnit - EpochTicks / ticksPerUnit;
}

}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind)
{
    RequireInRange(ticks >= 0 && ticks <= MaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind)
{
    // DaysInMonth also rejects a year or month out of range, so the date below is built from
    // checked parts.
    RequireInRange(day >= 1 && day <= DaysInMonth(year, month));
    RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    _ticks = EpochTicks + TimeSpan(static_cast<int>(date.time_since_epoch().count()), hour, minute, second).Ticks();
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    return Clock::UtcNow();
}

DateTime DateTime::Today()
{
    return Now().Date();
}

DateTime DateTime::MaxValue()
{
    return DateTime(MaxTicks);
}

DateTime DateTime::UnixEpoch()
{
    return DateTime(EpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return Checked(EpochTicks + Wide{seconds} * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    return Checked(EpochTicks + Wide{milliseconds} * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromBinary(std::int64_t packed)
{
    std::int64_t ticks = packed & (TicksCeiling - 1);
    if (packed >= 0)
    {
        // Only 0 or 1 can be left as the kind here, unspecified or UTC; the constructor rejects
        // ticks beyond the range.
        return DateTime(ticks, static_cast<DateTimeKind>(packed >> KindShift));
    }
    // East of Greenwich the first hours of year 1 are negative instants, which wrap round.
    if (ticks > TicksCeiling - TimeSpan::TicksPerDay)
    {
        ticks -= TicksCeiling;
    }
    // A DateTime cannot hold a negative instant, so the offset is asked for at the clamped one.
    // With an offset of one hour, 00:30 on the first day is stored as 30 minutes below 2^62,
    // becomes -30 minutes above and 00:30 again here.
    ticks += Clock::UtcOffset(Clamped(ticks, DateTimeKind::Utc)).Ticks();
    // The zone may have changed since the time was stored: -30 minutes read at offset zero gives
    // 23:30 instead of an exception.
    return DateTime(ticks < 0 ? ticks + TimeSpan::TicksPerDay : ticks, DateTimeKind::Local);
}

DateTime DateTime::InstantFromBinary(std::int64_t packed)
{
    const std::int64_t ticks = packed & (TicksCeiling - 1);
    // The first hours of year 1 east of Greenwich wrap round, as in FromBinary.
    if (packed < 0 && ticks > TicksCeiling - TimeSpan::TicksPerDay)
    {
        // A moment before year 1 has no DateTime, so the earliest stands for it.
        return DateTime(0, DateTimeKind::Utc);
    }
    return DateTime(ticks, DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const
{
    const std::int64_t ticks = _kind == DateTimeKind::Local ? _ticks - Clock::UtcOffset(*this).Ticks() : _ticks;
    // The mask keeps the sign bits of a negative instant out of the two bits of the kind.
    return (ticks & (TicksCeiling - 1)) | (static_cast<std::int64_t>(_kind) << KindShift);
}

std::int64_t DateTime::ToLocalBinary() const
{
    // Ticks taken as UTC are already what ToBinary stores for a local time, so no offset is
    // applied.
    return _kind == DateTimeKind::Local ? ToBinary()
                                        : _ticks | (static_cast<std::int64_t>(DateTimeKind::Local) << KindShift);
}

int DateTime::DaysInMonth(int year, int month)
{
    RequireInRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
    return static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
}

int DateTime::Year() const
{
    return static_cast<int>(ToCalendar(_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<unsigned>(ToCalendar(_ticks).month());
}

int DateTime::Day() const
{
    return static_cast<unsigned>(ToCalendar(_ticks).day());
}

int DateTime::Hour() const
{
    return TimeOfDay().Hours();
}

int DateTime::Minute() const
{
    return TimeOfDay().Minutes();
}

int DateTime::Second() const
{
    return TimeOfDay().Seconds();
}

int DateTime::Millisecond() const
{
    return TimeOfDay().Milliseconds();
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const
{
    // Day 0, 1 January of year 1, is a Monday, which is 1 in the enumeration.
    return static_cast<Tumbletile::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::WeekOfYear() const
{
    // The calendar begins on a Monday, and a week counts in the year of its Monday.
    const DateTime monday(_ticks - _ticks % (7 * TimeSpan::TicksPerDay));
    // Sunday 1 January 2023 goes back to Monday 26 December, day 360, and gives 359 / 7 + 1 = 52;
    // the next day gives week 1.
    return (monday.DayOfYear() - 1) / 7 + 1;
}

DateTime DateTime::Date() const
{
    return *this - TimeOfDay();
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(_ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const
{
    return Checked(Wide{_ticks} + ticks, _kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const
{
    return AddUnits(*this, milliseconds, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const
{
    return AddUnits(*this, seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::AddMinutes(double minutes) const
{
    return AddUnits(*this, minutes, TimeSpan::TicksPerMinute);
}

DateTime DateTime::AddHours(double hours) const
{
    return AddUnits(*this, hours, TimeSpan::TicksPerHour);
}

DateTime DateTime::AddDays(double days) const
{
    return AddUnits(*this, days, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const
{
    // Months are counted from year 0: 31 January 2024 plus one is 24289, which splits into 2024
    // and February, and the day drops to 29. A total before year 1 makes DaysInMonth throw.
    const std::int64_t total = std::int64_t{months} + Year() * 12 + Month() - 1;
    const auto year = static_cast<int>(total / 12);
    const auto month = static_cast<int>(total % 12 + 1);
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::WithKind(DateTimeKind kind) const
{
    return DateTime(_ticks, kind);
}

DateTime DateTime::ToUniversalTime() const
{
    return _kind == DateTimeKind::Utc ? *this : Clamped(_ticks - Clock::UtcOffset(*this).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local)
    {
        return *this;
    }
    // Marked as UTC for the lookup, because Clock would take an unspecified time as local.
    return Clamped(_ticks + Clock::UtcOffset(WithKind(DateTimeKind::Utc)).Ticks(), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const
{
    return UnitsSinceEpoch(*this, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    return UnitsSinceEpoch(*this, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::operator+(TimeSpan span) const
{
    return AddTicks(span.Ticks());
}

DateTime DateTime::operator-(TimeSpan span) const
{
    return Checked(Wide{_ticks} - span.Ticks(), _kind);
}

TimeSpan DateTime::operator-(DateTime other) const
{
    return TimeSpan(_ticks - other._ticks);
}

DateTime AddSaturated(DateTime time, TimeSpan span)
{
    return Clamped(
        static_cast<std::int64_t>(std::clamp<Wide>(Wide{time.Ticks()} + span.Ticks(), 0, DateTime::MaxTicks)),
        time.Kind());
}

DateTime& DateTime::operator+=(TimeSpan span)
{
    return *this = *this + span;
}

DateTime& DateTime::operator-=(TimeSpan span)
{
    return *this = *this - span;
}

}
