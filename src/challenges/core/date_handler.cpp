/*
 * Works out when a weekly challenge runs: the activation day gives a midnight, the hour is added
 * to it for the activation, and the end is counted from there. The checks compare a moment with
 * that midnight and that end, not with the activation itself.
 */
#include "challenges/core/date_handler.h"

#include "metagame/clock/stored_end.h"
#include "metagame/storage/stored_json.h"
#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

// With activation on Friday at 10 and a length of 24 hours, this holds from Friday 00:00 until
// just before Saturday 10:00.
bool ChallengeWindow::IsOpenFromMidnight(DateTime now) const
{
    return day <= now && now < end;
}

bool ChallengeWindow::IsOpenNow(DateTime now) const
{
    return day <= now && !StoredEnd::HasPassed(end);
}

ChallengeWindow DateHandler::WindowInWeekOf(DateTime now) const
{
    return WindowInWeekFrom(DayOfWeek::Monday, now);
}

ChallengeWindow DateHandler::WindowInWeekFrom(DayOfWeek firstDay, DateTime now) const
{
    constexpr int DaysInWeek = 7;
    // Days before the week's first weekday number belong to its end.
    int today = static_cast<int>(now.DayOfWeek());
    // From Monday (1), a Sunday `now` (0) becomes 7; with Friday (5) as the activation day, 5 - 7
    // leads to the Friday two days back.
    if (today < static_cast<int>(firstDay))
        today += DaysInWeek;
    const DateTime day = now.Date().AddDays(static_cast<int>(activationDay) - today);
    const DateTime activation = day.AddHours(activationTimeHour);
    return {day, activation, EndOfWindowFrom(activation), minimumStartHours};
}

DateTime DateHandler::EndOfWindowFrom(DateTime activation) const
{
    constexpr int HoursInDay = 24;
    if (activationTimeHour == 0 && durationHours % HoursInDay == 0)
        return activation.AddDays(durationHours / HoursInDay);
    // Added in UTC, so that the length is real time: 24 hours from Saturday 12:00, over a night
    // that skips an hour, end on Sunday at 13:00.
    const DateTime end = activation.ToUniversalTime() + TimeSpan::FromHours(durationHours);
    return end.ToLocalTime().WithKind(activation.Kind());
}

bool DateHandler::NoteOutsideWeek(RangeCheck& range, std::string_view name) const
{
    constexpr int HoursInWeek = 7 * 24;
    // Copies, held only to note them.
    int day = static_cast<int>(activationDay);
    int hour = activationTimeHour;
    int duration = durationHours;
    int minimum = minimumStartHours;
    const std::string prefix(name);
    // The array runs all four checks, where `||` would stop at the first hit and leave the rest
    // unnoted.
    const bool outside[] = {
        range(prefix + ".activationDay", day, 0, 6),
        range(prefix + ".activationTimeHour", hour, 0, 23),
        range(prefix + ".durationHours", duration, 0, HoursInWeek),
        range(prefix + ".minimumStartHours", minimum, 0, HoursInWeek),
    };
    return std::ranges::any_of(outside, std::identity());
}

void DateHandler::Fields(JsonFields& field)
{
    field("activationDay", activationDay);
    field("activationTimeHour", activationTimeHour);
    field("minimumStartHours", minimumStartHours);
    field("durationHours", durationHours);
}

void DayMonthPair::Fields(JsonFields& field)
{
    field.Required("day", day);
    field.Required("month", month);
}

}
