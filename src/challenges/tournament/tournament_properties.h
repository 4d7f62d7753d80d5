#pragma once

#include "challenges/core/mini_game_reward_calculator.h"
#include "challenges/core/multiple_date_challenge_properties.h"

#include <optional>

namespace Tumbletile
{

/// The tournament's settings: its windows in the week, and the prizes by place.
class TournamentProperties : public MultipleDateChallengeProperties
{
public:
    TournamentRewards tournamentRewards;

    void Fields(JsonFields& field);
};

/// The tournament's week runs from Tuesday to Monday, so that a window that begins on a weekday can run through the
/// weekend. A window counts from its day's midnight, even before its activation hour.
namespace TournamentWindows
{

ChallengeWindow WindowOf(const DateHandler& handler, DateTime now);
bool IsCurrent(const DateHandler& handler, DateTime now);

/// The first window of the list that holds `now`.
std::optional<DateHandler> FindCurrent(const std::vector<DateHandler>& windows, DateTime now);

/// The first window of the list whose run opens at `start`, the moment that a joined tournament stores as its start.
std::optional<DateHandler> FindStartingAt(const std::vector<DateHandler>& windows, DateTime start);

/// Eight digits: the year, the month and the day of the window's first midnight.
std::string PeriodId(const ChallengeWindow& window);

}

}
