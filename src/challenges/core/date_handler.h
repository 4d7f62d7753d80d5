#pragma once

#include "runtime/date_time.h"

namespace Tumbletile
{

class JsonFields;

/// One run of a challenge.
struct ChallengeWindow
{
    /// The midnight from which the activation hour counts.
    DateTime day;
    DateTime activation;
    DateTime end;
    int minimumStartHours = 0;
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
