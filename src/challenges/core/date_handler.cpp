#include "challenges/core/date_handler.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

ChallengeWindow DateHandler::WindowInWeekOf(DateTime now) const
{
    constexpr int DaysInWeek = 7;
    const int today = now.DayOfWeek() == DayOfWeek::Sunday ? DaysInWeek : static_cast<int>(now.DayOfWeek());
    const DateTime day = now.Date().AddDays(static_cast<int>(activationDay) - today);
    const DateTime activation = day.AddHours(activationTimeHour);
    return {day, activation, activation.AddHours(durationHours), minimumStartHours};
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
