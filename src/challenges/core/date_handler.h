#pragma once

#include "runtime/date_time.h"

namespace Tumbletile
{

class JsonFields;
class RangeCheck;

/// One run of a challenge.
struct ChallengeWindow
{
    /// The midnight from which the activation hour counts.
    DateTime day;
    DateTime activation;
    DateTime end;
    int minimumStartHours = 0;

    /// Whether `now` falls between the midnight of the window's day and its end: such windows open at midnight even
    /// when their activation hour is later. On the calendar alone: what picks the day's window among a week's.
    bool IsOpenFromMidnight(DateTime now) const;
    /// The same as a running window is checked: from the midnight of its day by the calendar's `now` until its end has
    /// passed by real time (`StoredEnd::HasPassed`), so that it closes as its countdown runs out.
    bool IsOpenNow(DateTime now) const;
};

/// When in the week a challenge runs.
struct DateHandler
{
    DayOfWeek activationDay = DayOfWeek::Sunday;
    int activationTimeHour = 0;
    /// With fewer hours left, a player who has not joined is not asked.
    int minimumStartHours = 0;
    int durationHours = 0;

    /// The run that belongs to the Monday-to-Sunday week of `now`. Sunday is the day before that Monday.
    ChallengeWindow WindowInWeekOf(DateTime now) const;
    /// The run that belongs to the seven-day week that starts on `firstDay` and holds `now`. The activation day
    /// counts from that week's start in weekday numbers, so a day numbered before `firstDay` lands before the week:
    /// from Monday, Sunday is the day before; from Tuesday, Sunday and Monday are the two days before. From Sunday
    /// every day lies within the week.
    ChallengeWindow WindowInWeekFrom(DayOfWeek firstDay, DateTime now) const;

    /// A window that opens at its day's midnight and lasts whole days is a stretch of the calendar: it ends at a
    /// midnight, also in a week whose clock turns to or from summer time. One that opens at an hour of the day, or
    /// lasts hours that make no whole days, lasts its hours of real time. Both are readings of the local clock.
    DateTime EndOfWindowFrom(DateTime activation) const;
    /// Notes, under `name`, settings that no weekly window has: a day that is no weekday, an hour past the day's
    /// last, or a length past the week. Says whether there were any.
    bool NoteOutsideWeek(RangeCheck& range, std::string_view name) const;
    void Fields(JsonFields& field);
};

/// A day of any year.
struct DayMonthPair
{
    int day = 1;
    int month = 1;

    void Fields(JsonFields& field);
};

}
