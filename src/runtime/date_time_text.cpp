/*
 * Writes DateTime as text and reads it back. Writing and exact reading take the same road: a
 * standard pattern is expanded, split into pieces of one letter or of literal text, and each piece
 * is written or read by its letter. Free reading uses no pattern but tries date, time and zone in
 * turn. DateReader gathers the parts without stopping at a mismatch, and its last step alone
 * decides whether they make a time. Reading relies on the invariant names, whatever culture the
 * player has.
 */
#include "runtime/date_time.h"

#include "runtime/clock.h"
#include "runtime/culture.h"
#include "runtime/exception.h"
#include "runtime/strings.h"
#include "runtime/text_scanner.h"
#include "runtime/time_pattern.h"

namespace Tumbletile
{

namespace
{

// The letters that stand for a field. A new one needs a case in both WritePiece and ReadPiece, or
// it lands in their default branch for literal text.
constexpr std::string_view PatternLetters = "yMdHhmsfFtzK";

std::string ExpandStandard(std::string_view pattern, const Culture& culture)
{
    // Two characters or more make a custom pattern, so a single "d" is the short date and never
    // the day of the month.
    if (pattern.size() > 1)
    {
        return std::string(pattern);
    }
    switch (pattern.empty() ? 'G' : pattern[0])
    {
    case 'O':
    case 'o':
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    case 'R':
    case 'r':
        // The quotes keep the M of GMT from being taken for a month.
        return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    case 's':
        return "yyyy-MM-ddTHH:mm:ss";
    case 'u':
        return "yyyy-MM-dd HH:mm:ssZ";
    case 'd':
        return culture.shortDatePattern;
    case 'D':
        return culture.longDatePattern;
    case 't':
        return culture.shortTimePattern;
    case 'T':
        return culture.longTimePattern;
    case 'f':
        return culture.longDatePattern + " " + culture.shortTimePattern;
    case 'F':
        return culture.longDatePattern + " " + culture.longTimePattern;
    case 'g':
        return culture.shortDatePattern + " " + culture.shortTimePattern;
    case 'G':
        return culture.shortDatePattern + " " + culture.longTimePattern;
    default:
        throw FormatException(Format("'{0}' is not a date pattern.", pattern));
    }
}

std::string WriteOffset(DateTime time, int count)
{
    const TimeSpan offset = time.Kind() == DateTimeKind::Utc ? TimeSpan() : Clock::UtcOffset(time);
    // An offset of five and a half hours is "+5" for one letter, "+05" for two and "+05:30" for
    // three or more. The sign is written separately, so that it also shows for offsets under an
    // hour.
    const std::string hours = offset.ToString(count == 1 ? "h" : "hh");
    return (offset < TimeSpan() ? "-" : "+") + hours + (count > 2 ? offset.ToString(":mm") : "");
}

std::string WritePiece(DateTime time, const TimePatternPiece& piece, const Culture& culture)
{
    const int count = piece.count;
    const auto padded = [&](int value) { return Strings::PadLeft(std::to_string(value), count, '0'); };
    switch (piece.letter)
    {
    case 'y':
        return padded(count <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return count <= 2 ? padded(time.Month())
                          : (count == 3 ? culture.shortMonthNames : culture.monthNames)[time.Month() - 1];
    case 'd':
        return count <= 2 ? padded(time.Day())
                          : (count == 3 ? culture.shortDayNames : culture.dayNames)[static_cast<int>(time.DayOfWeek())];
    case 'H':
        return padded(time.Hour());
    case 'h':
        // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 12 and hour 13 gives 1.
        return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        return FractionOfSecond(time.Ticks(), count);
    case 'F':
        return Strings::TrimEnd(FractionOfSecond(time.Ticks(), count), "0");
    case 't':
        return time.Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
    case 'z':
        return WriteOffset(time, count);
    case 'K':
        return time.Kind() == DateTimeKind::Local ? WriteOffset(time, 3) : time.Kind() == DateTimeKind::Utc ? "Z" : "";
    default:
        return piece.literal;
    }
}

/// Collects the parts of one date and time from a text.
class DateReader
{
public:
    explicit DateReader(std::string_view text) : _scanner(text) {}

    std::optional<DateTime> ReadAnyForm()
    {
        ReadDate();
        if (_scanner.Accept("T") || _scanner.Accept(" "))
        {
            ReadTime();
        }
        ReadZone();
        return Result();
    }

    std::optional<DateTime> ReadExactly(std::string_view pattern)
    {
        for (const TimePatternPiece& piece : SplitTimePattern(ExpandStandard(pattern, _names), PatternLetters))
        {
            ReadPiece(piece);
        }
        return Result();
    }

private:
    void ReadDate()
    {
        // The weekday may be missing, and is not compared with the date that follows.
        if (_scanner.AcceptName(_names.shortDayNames))
        {
            _scanner.Expect(", ");
        }
        const int first = _scanner.Number(1, 4);
        if (_scanner.Accept(" "))
        {
            _day = first;
            ReadMonthName(_names.shortMonthNames);
            _scanner.Expect(" ");
            _year = _scanner.Number(4, 4);
            return;
        }
        const bool isIso = _scanner.Accept("-");
        _scanner.Require(isIso || _scanner.Accept("/"));
        const int second = _scanner.Number(1, 2);
        _scanner.Expect(isIso ? "-" : "/");
        // A first number above 31 cannot be a month or a day, so "2024/3/5" begins with the year,
        // while "3/5/2024" is 5 March. With dashes the year is first in any case.
        const bool yearIsFirst = isIso || first > 31;
        const int third = yearIsFirst ? _scanner.Number(1, 2) : _scanner.Number(4, 4);
        std::tie(_year, _month, _day) =
            yearIsFirst ? std::tuple(first, second, third) : std::tuple(third, first, second);
    }

    void ReadTime()
    {
        _hour = _scanner.Number(1, 2);
        _scanner.Expect(":");
        _minute = _scanner.Number(2, 2);
        _second = _scanner.Accept(":") ? _scanner.Number(2, 2) : 0;
        _fraction = _scanner.Accept(".") ? _scanner.FractionTicks() : 0;
        // This blank may stand before AM or PM, or before the zone that ReadZone looks for next.
        _scanner.Accept(" ");
        ReadHalfOfDay();
    }

    bool ReadHalfOfDay()
    {
        const auto half = _scanner.AcceptName(std::array{_names.amDesignator, _names.pmDesignator});
        if (half)
        {
            _scanner.Require(_hour <= 12);
            // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13. The hour must already be read,
            // so in a pattern the marker has to follow it.
            _hour = _hour % 12 + 12 * *half;
        }
        return half.has_value();
    }

    // A missing name gives month 0, which Result rejects.
    void ReadMonthName(std::span<const std::string> names) { _month = _scanner.AcceptName(names).value_or(-1) + 1; }

    void ReadZone()
    {
        _isUtc = _scanner.Accept("Z") || _scanner.Accept("GMT") || _scanner.Accept("UTC");
        const bool isBehind = _scanner.Accept("-");
        if (isBehind || _scanner.Accept("+"))
        {
            const int hours = _scanner.Number(1, 2);
            // Minutes may follow with or without a colon: "+05:30" and "+0530" are the same, and
            // "+05" has none.
            const int minutes = _scanner.Accept(":") || _scanner.AtDigit() ? _scanner.Number(2, 2) : 0;
            _scanner.Require(hours <= 14 && minutes < 60);
            _offset = TimeSpan(hours, minutes, 0) * (isBehind ? -1 : 1);
        }
    }

    void ReadPiece(const TimePatternPiece& piece)
    {
        const int count = piece.count;
        const auto number = [&] { return _scanner.Number(count, 2); };
        switch (piece.letter)
        {
        case 'y':
            // Two digits are taken to be in the years 2000 to 2099, so an earlier year written as
            // "yy" does not come back as it was.
            _year = count <= 2 ? 2000 + number() : _scanner.Number(4, 4);
            break;
        case 'M':
            if (count <= 2)
                _month = number();
            else
                ReadMonthName(count == 3 ? _names.shortMonthNames : _names.monthNames);
            break;
        case 'd':
            if (count <= 2)
                _day = number();
            else
                _scanner.Require(_scanner.AcceptName(count == 3 ? _names.shortDayNames : _names.dayNames).has_value());
            break;
        case 'H':
        case 'h':
            _hour = number();
            break;
        case 'm':
            _minute = number();
            break;
        case 's':
            _second = number();
            break;
        case 'f':
        case 'F':
            _fraction = _scanner.FractionTicks();
            break;
        case 't':
            // A pattern that names the marker demands it, whereas in free reading it is optional.
            _scanner.Require(ReadHalfOfDay());
            break;
        case 'z':
        case 'K':
            ReadZone();
            break;
        default:
            _scanner.Expect(piece.literal);
            // Z or GMT as the whole of a literal piece also tells the zone, so the "u" pattern
            // reads back as UTC.
            _isUtc = _isUtc || piece.literal == "Z" || piece.literal == "GMT";
        }
    }

    std::optional<DateTime> Result() const
    {
        // DaysInMonth and the constructor throw on parts out of range, but a failed reading must
        // give an empty result. Hence year and month are tested before the call, and the rest
        // before the time is built.
        const bool isDate =
            _year >= 1 && _month >= 1 && _month <= 12 && _day >= 1 && _day <= DateTime::DaysInMonth(_year, _month);
        if (!_scanner.Succeeded() || !isDate || _hour > 23 || _minute > 59 || _second > 59)
        {
            return std::nullopt;
        }
        const DateTime time = DateTime(_year, _month, _day, _hour, _minute, _second).AddTicks(_fraction);
        if (!_offset)
        {
            return _isUtc ? time.WithKind(DateTimeKind::Utc) : time;
        }
        // The instant itself may lie just outside the range while its local reading does not.
        const std::int64_t instant = time.Ticks() - _offset->Ticks();
        const auto clamp = [](std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); };
        // Only the lookup needs a clamped instant; the sum below starts from the unclamped one.
        // "2024-01-01T12:00+02:00" is the instant 10:00, which a device one hour ahead of UTC
        // reads as 11:00. "0001-01-01T00:30+01:00" is 30 minutes before the range, yet comes out
        // as 00:30 on that device.
        const TimeSpan localOffset = Clock::UtcOffset(DateTime(clamp(instant), DateTimeKind::Utc));
        return DateTime(clamp(instant + localOffset.Ticks()), DateTimeKind::Local);
    }

    const Culture& _names = Culture::Invariant();
    TextScanner _scanner;
    // Parts that the text or pattern leaves out keep these values: a time alone falls on 1 January
    // of year 1, a date alone at midnight.
    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    std::int64_t _fraction = 0;
    bool _isUtc = false;
    std::optional<TimeSpan> _offset;
};

DateTime Required(std::optional<DateTime> time, std::string_view text)
{
    if (!time)
    {
        throw FormatException(Format("'{0}' is not a date and time.", text));
    }
    return *time;
}

}

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    // Blanks around the text are dropped here but not in TryParseExact, where they must match the
    // pattern.
    return DateReader(Strings::Trim(text)).ReadAnyForm();
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern)
{
    return DateReader(text).ReadExactly(pattern);
}

DateTime DateTime::Parse(std::string_view text)
{
    return Required(TryParse(text), text);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern)
{
    return Required(TryParseExact(text, pattern), text);
}

std::string DateTime::ToString(std::string_view pattern) const
{
    return ToString(pattern, Culture::Invariant());
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const
{
    // RFC 1123 has fixed English names, whatever culture was passed.
    const Culture& names = pattern == "R" || pattern == "r" ? Culture::Invariant() : culture;
    std::string text;
    for (const TimePatternPiece& piece : SplitTimePattern(ExpandStandard(pattern, names), PatternLetters))
    {
        const std::string written = WritePiece(*this, piece, names);
        // The F letters write nothing for a zero fraction, and the point before them goes too:
        // "HH:mm:ss.FFF" gives "12:30:05", not "12:30:05.".
        if (piece.letter == 'F' && written.empty() && text.ends_with('.'))
        {
            text.pop_back();
        }
        text += written;
    }
    return text;
}

}
