/*
 * Converts durations between ticks, calendar-like parts, fractional units and text. Results that
 * might leave the 64-bit range are computed in 128 bits or as a double, and pass through Checked,
 * which throws instead of wrapping. Parsing goes through TextScanner and custom output through
 * SplitTimePattern, while the default output is put together from calls with custom patterns.
 */
#include "runtime/time_span.h"

#include "runtime/exception.h"
#include "runtime/strings.h"
#include "runtime/text_scanner.h"
#include "runtime/time_pattern.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

using Wide = __int128;

bool Fits(Wide ticks)
{
    return ticks >= TimeSpan::MinValue().Ticks() && ticks <= TimeSpan::MaxValue().Ticks();
}

TimeSpan Checked(Wide ticks)
{
    if (!Fits(ticks))
    {
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

/// Rounds to a whole number of units, each of so many ticks.
TimeSpan Rounded(double units, std::int64_t ticksPerUnit)
{
    // Must come before the clamp, which lets NaN through to an undefined integer conversion.
    if (std::isnan(units))
    {
        throw ArgumentException("TimeSpan does not accept Not-a-Number values.");
    }
    // The clamp makes infinities and huge values convertible, yet 1e19 still lies beyond the int64
    // range of about 9.2e18, so Checked rejects it. Halves round away from zero: 1.5 ms becomes 2
    // ms, or 20,000 ticks.
    return Checked(static_cast<Wide>(std::round(std::clamp(units, -1e19, 1e19))) * ticksPerUnit);
}

// The wide first operand makes the whole sum 128 bits. The parts need not be in clock range: 90
// minutes are fine. 1 day, 2:03:04 gives 93,784 seconds, or 937,840,000,000 ticks.
Wide ToTicks(Wide days, int hours, int minutes, int seconds)
{
    return (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * TimeSpan::TicksPerSecond;
}

std::string WritePiece(TimeSpan span, const TimePatternPiece& piece)
{
    // Drops the sign, which the default format of ToString writes itself. The count is a minimum
    // width, so "d" still writes 12 days in full.
    const auto padded = [&](int value) { return Strings::PadLeft(std::to_string(std::abs(value)), piece.count, '0'); };
    switch (piece.letter)
    {
    case 'd':
        return padded(span.Days());
    case 'h':
        return padded(span.Hours());
    case 'm':
        return padded(span.Minutes());
    case 's':
        return padded(span.Seconds());
    case 'f':
        return FractionOfSecond(span.Ticks(), piece.count);
    default:
        return piece.literal;
    }
}

}

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(Checked(ToTicks(days, hours, minutes, seconds) + milliseconds * TicksPerMillisecond))
{
}

TimeSpan TimeSpan::FromDays(double days)
{
    // Going through milliseconds means that anything finer is rounded away, as in the other
    // factories.
    return FromMilliseconds(days * (TicksPerDay / TicksPerMillisecond));
}

TimeSpan TimeSpan::FromHours(double hours)
{
    return FromMilliseconds(hours * (TicksPerHour / TicksPerMillisecond));
}

TimeSpan TimeSpan::FromMinutes(double minutes)
{
    return FromMilliseconds(minutes * (TicksPerMinute / TicksPerMillisecond));
}

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    return FromMilliseconds(seconds * 1000);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds)
{
    return Rounded(milliseconds, TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text)
{
    const std::string trimmed = Strings::Trim(text);
    TextScanner scanner(trimmed);
    const int sign = scanner.Accept("-") ? -1 : 1;
    // Days or hours, depending on what follows: "5" is five days, "5:30" is five and a half hours,
    // and "1.02:00" is 26 hours.
    const int first = scanner.Number(1, 8);
    Wide ticks = ToTicks(first, 0, 0, 0);
    if (!scanner.AtEnd())
    {
        const bool hasDays = scanner.Accept(".");
        const int hours = hasDays ? scanner.Number(1, 2) : first;
        scanner.Expect(":");
        const int minutes = scanner.Number(1, 2);
        const int seconds = scanner.Accept(":") ? scanner.Number(1, 2) : 0;
        // "24:00" fails here; a full day is written "1.00:00".
        scanner.Require(hours < 24 && minutes < 60 && seconds < 60);
        ticks = ToTicks(hasDays ? first : 0, hours, minutes, seconds);
        ticks += scanner.Accept(".") ? scanner.FractionTicks() : 0;
    }
    // The sign is applied before the range check, because the minimum is one tick further from
    // zero than the maximum: "-10675199.02:48:05.4775808" is valid only with its minus.
    return scanner.Succeeded() && Fits(sign * ticks) ? std::optional(Checked(sign * ticks)) : std::nullopt;
}

TimeSpan TimeSpan::Parse(std::string_view text)
{
    if (const auto span = TryParse(text))
    {
        return *span;
    }
    throw FormatException(Format("'{0}' is not a duration.", text));
}

int TimeSpan::Days() const
{
    // Division truncates toward zero, so the parts of a negative span are zero or negative: -36
    // hours has -1 days and -12 hours.
    return static_cast<int>(_ticks / TicksPerDay);
}

int TimeSpan::Hours() const
{
    return static_cast<int>(_ticks / TicksPerHour % 24);
}

int TimeSpan::Minutes() const
{
    return static_cast<int>(_ticks / TicksPerMinute % 60);
}

int TimeSpan::Seconds() const
{
    return static_cast<int>(_ticks / TicksPerSecond % 60);
}

int TimeSpan::Milliseconds() const
{
    return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
}

double TimeSpan::TotalDays() const
{
    return *this / TimeSpan(TicksPerDay);
}

double TimeSpan::TotalHours() const
{
    return *this / TimeSpan(TicksPerHour);
}

double TimeSpan::TotalMinutes() const
{
    return *this / TimeSpan(TicksPerMinute);
}

double TimeSpan::TotalSeconds() const
{
    return *this / TimeSpan(TicksPerSecond);
}

std::string TimeSpan::ToString(std::string_view pattern) const
{
    if (pattern.empty() || pattern == "c")
    {
        // Days and fraction appear only when they are not zero, and the fraction then has all
        // seven digits: -36 hours gives "-1.12:00:00", and 1.5 seconds gives "00:00:01.5000000".
        const std::string days = Days() != 0 ? ToString("d.") : "";
        const std::string fraction = _ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "";
        return (_ticks < 0 ? "-" : "") + days + ToString("hh:mm:ss") + fraction;
    }
    std::string text;
    for (const TimePatternPiece& piece : SplitTimePattern(pattern, "dhmsf"))
    {
        text += WritePiece(*this, piece);
    }
    return text;
}

TimeSpan TimeSpan::operator-() const
{
    // Negating MinValue throws OverflowException, as its positive counterpart does not fit.
    return Zero() - *this;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    return Checked(Wide{_ticks} + other._ticks);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    return Checked(Wide{_ticks} - other._ticks);
}

TimeSpan TimeSpan::operator*(double factor) const
{
    // A double holds whole ticks exactly only up to 2^53, about 28 years; longer spans may lose
    // single ticks.
    return Rounded(static_cast<double>(_ticks) * factor, 1);
}

TimeSpan TimeSpan::operator/(double divisor) const
{
    // Dividing by zero gives infinity and so OverflowException, or for a zero span NaN and so
    // ArgumentException.
    return Rounded(static_cast<double>(_ticks) / divisor, 1);
}

double TimeSpan::operator/(TimeSpan other) const
{
    // Does not throw for a zero divisor: the result is infinite or NaN.
    return static_cast<double>(_ticks) / static_cast<double>(other._ticks);
}

TimeSpan& TimeSpan::operator+=(TimeSpan other)
{
    return *this = *this + other;
}

TimeSpan& TimeSpan::operator-=(TimeSpan other)
{
    return *this = *this - other;
}

}
