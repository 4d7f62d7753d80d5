#pragma once

#include "runtime/date_time.h"

#include <vector>

namespace Tumbletile::GenerationParameters
{

// How busy the simulated players are at each hour of the day.

/// `Max` itself is never drawn.
struct NumRequestRange
{
    int Min = 0;
    int Max = 0;
};

NumRequestRange GetNumRequestsToGenerateRange(int hour);
int GetNumRequestsToGenerate(int hour);

/// Draws the moments of one day of the local clock at which players are around, and gives the first few that fall
/// from `start` to `end`, moments in UTC, as seconds since the start.
std::vector<int> DrawResponseSchedule(DateTime start, DateTime end, int eventsPerDay, int maxResponses);

}
