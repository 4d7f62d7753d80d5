#include "challenges/weekly/weekly_challenges_properties.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

namespace
{

template <class T>
const T& AtOrFirst(const std::vector<T>& list, int index)
{
    return list.at(index >= 0 && index < std::ssize(list) ? index : 0);
}

}

const WeeklyChallengesProperties::Theme& WeeklyChallengesProperties::GetCurrentWeeklyChallenge(int weekIndex) const
{
    return AtOrFirst(weeklyChallengesThemes, weekIndex - 1);
}

const WeeklyChallengeReward& WeeklyChallengesProperties::GetTierReward(int tier) const
{
    return AtOrFirst(rewardsIndexedByTier, tier);
}

void WeeklyChallengesProperties::Fields(JsonFields& field)
{
    DateChallengeProperties::Fields(field);
    field.Required("tokenAmountProbabilities", tokenAmountProbabilities);
    field.Required("weeklyChallengesThemes", weeklyChallengesThemes);
    field.Required("rewardsIndexedByTier", rewardsIndexedByTier);
}

}
