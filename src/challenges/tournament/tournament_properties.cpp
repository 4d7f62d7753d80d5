/*
 * Reads the prizes by place from the settings and finds which weekly window holds a given moment.
 * Both searches go through WindowOf, so they share the same Tuesday-based week, and return nothing
 * if no window fits.
 */
#include "challenges/tournament/tournament_properties.h"

#include "metagame/clock/simplified_date_struct.h"
#include "runtime/format.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

void TournamentProperties::Fields(JsonFields& field)
{
    MultipleDateChallengeProperties::Fields(field);
    field.Required("tournamentRewards", tournamentRewards);
}

ChallengeWindow TournamentWindows::WindowOf(const DateHandler& handler, DateTime now)
{
    return handler.WindowInWeekFrom(DayOfWeek::Tuesday, now);
}

bool TournamentWindows::IsCurrent(const DateHandler& handler, DateTime now)
{
    return WindowOf(handler, now).IsOpenFromMidnight(now);
}

std::optional<DateHandler> TournamentWindows::FindCurrent(const std::vector<DateHandler>& windows, DateTime now)
{
    // Where windows overlap, the earlier one in the list wins.
    for (const DateHandler& handler : windows)
    {
        if (IsCurrent(handler, now))
            return handler;
    }
    return std::nullopt;
}

std::optional<DateHandler> TournamentWindows::FindStartingAt(const std::vector<DateHandler>& windows, DateTime start)
{
    for (const DateHandler& handler : windows)
    {
        // The week is worked out from the stored start, not from today, so a tournament from an
        // earlier week is still found. The match is exact to the tick.
        if (WindowOf(handler, start).activation.Ticks() == start.Ticks())
            return handler;
    }
    return std::nullopt;
}

std::string TournamentWindows::PeriodId(const ChallengeWindow& window)
{
    return SimplifiedDateStruct(window.day).AnalyticsString();
}

}
