/*
 * Looks up the weekly challenge's themes and tier rewards, reads them from JSON, and logs a week
 * number for debugging. Both lookups share one rule for an index outside the list.
 */
#include "challenges/weekly/weekly_challenges_properties.h"

#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "runtime/format.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

namespace
{

template <class T>
const T& AtOrFirst(const std::vector<T>& list, int index)
{
    // An index outside the list becomes 0. An empty list has no first entry either, so at() then
    // throws.
    return list.at(index >= 0 && index < std::ssize(list) ? index : 0);
}

}

const WeeklyChallengesProperties::Theme& WeeklyChallengesProperties::GetCurrentWeeklyChallenge(int weekIndex) const
{
    // With 52 themes, week 1 reads index 0 and week 52 index 51, while week 53 falls back to the
    // first.
    return AtOrFirst(weeklyChallengesThemes, weekIndex - 1);
}

const WeeklyChallengeReward& WeeklyChallengesProperties::GetTierReward(int tier) const
{
    return AtOrFirst(rewardsIndexedByTier, tier);
}

void WeeklyChallengesProperties::LogCurrentWeekNumber()
{
    // A week counts in the year of its first day.
    DateTime friday = AppTime::Get()->CurrentDateTime();
    while (friday.DayOfWeek() != DayOfWeek::Friday)
        friday = friday.AddDays(-1);
    // Days 1 to 7 give week 1. A Friday on day 10 gives 9 / 7 + 1 = 2, as the division drops the
    // remainder.
    Debug::Log(Format("Current week number: {0}", (friday.DayOfYear() - 1) / 7 + 1));
}

void WeeklyChallengesProperties::Fields(JsonFields& field)
{
    DateChallengeProperties::Fields(field);
    field.Required("tokenAmountProbabilities", tokenAmountProbabilities);
    field.Required("weeklyChallengesThemes", weeklyChallengesThemes);
    field.Required("rewardsIndexedByTier", rewardsIndexedByTier);
}

}
