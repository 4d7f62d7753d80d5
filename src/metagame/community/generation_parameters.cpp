/*
 * Holds hourly tables of how busy the simulated players are and draws from them. One table bounds
 * the number of new requests in an hour; the other weights the time of day at which answers
 * arrive. The answers are drawn as local times and turned into seconds from a request's start.
 */
#include "metagame/community/generation_parameters.h"

#include "runtime/random.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Tumbletile::GenerationParameters
{

namespace
{

constexpr int HoursInDay = 24;

// Only the proportions matter, as the draw is scaled to the sum.
constexpr std::array<float, HoursInDay> PlayFrequencyWeightByHour = {
    554,  509,  568,  771,  952,  1230, 1343, 1578, 1720, 1892, 2215, 2226,
    2374, 2628, 2591, 3017, 3550, 3668, 3614, 3151, 2381, 1660, 1117, 666,
};

// With the upper bound left out, {0, 1} yields no request and {3, 4} yields exactly three.
constexpr std::array<NumRequestRange, HoursInDay> NumRequestRanges = {{
    {2, 4}, {1, 3}, {0, 2}, {0, 2}, {0, 1}, {0, 1}, {0, 2}, {0, 2}, {1, 3}, {2, 4}, {3, 4}, {3, 4},
    {3, 4}, {3, 4}, {3, 5}, {3, 5}, {3, 5}, {3, 5}, {3, 5}, {4, 6}, {4, 6}, {5, 6}, {4, 6}, {3, 5},
}};

int GetHourForEventDateTime()
{
    const float total = std::accumulate(PlayFrequencyWeightByHour.begin(), PlayFrequencyWeightByHour.end(), 0.0f);
    float drawn = Random::Range(0.0f, total);
    for (int hour = 0; hour < HoursInDay; ++hour)
    {
        // Walks through the weights until the draw falls inside one: 600 passes hour 0, which
        // takes 554, and the remaining 46 falls within hour 1.
        if (drawn < PlayFrequencyWeightByHour[hour])
            return hour;
        drawn -= PlayFrequencyWeightByHour[hour];
    }
    // Reached only if rounding, or a draw equal to the total, leaves a remainder after the last
    // hour.
    return HoursInDay - 1;
}

TimeSpan DrawTimeOfDay()
{
    const int minute = Random::Range(0, 60);
    const int second = Random::Range(0, 60);
    return {GetHourForEventDateTime(), minute, second};
}

}

NumRequestRange GetNumRequestsToGenerateRange(int hour)
{
    // Throws for an hour outside 0 to 23.
    return NumRequestRanges.at(hour);
}

int GetNumRequestsToGenerate(int hour)
{
    const NumRequestRange range = GetNumRequestsToGenerateRange(hour);
    return Random::Range(range.Min, range.Max);
}

std::vector<int> DrawResponseSchedule(DateTime start, DateTime end, int eventsPerDay, int maxResponses)
{
    // The times of day are the player's clock's, the schedule real seconds: a change to or from summer time inside
    // the request moves no answer out of it.
    const DateTime firstDay = start.ToLocalTime().Date();
    std::vector<int> schedule;
    for (int event = 0; event < eventsPerDay; ++event)
    {
        const DateTime onFirstDay = firstDay + DrawTimeOfDay();
        // Trying the next day as well serves requests that cross midnight: from 22:00 to 02:00, a
        // drawn 01:00 counts on the second day. Days after that are not covered.
        for (const DateTime reading : {onFirstDay, onFirstDay.AddDays(1)})
        {
            const DateTime moment = reading.ToUniversalTime();
            if (start <= moment && moment <= end)
                schedule.push_back(static_cast<int>((moment - start).TotalSeconds()));
        }
    }
    // Sorting comes before the cut, so that the earliest answers are the ones kept.
    std::ranges::sort(schedule);
    if (std::ssize(schedule) > maxResponses)
        schedule.resize(maxResponses);
    return schedule;
}

}
