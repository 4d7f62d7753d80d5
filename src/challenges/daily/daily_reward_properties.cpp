/*
 * Lists the fields of the daily reward's settings and looks up a row's gifts.
 */
#include "challenges/daily/daily_reward_properties.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void DailyRewards::Fields(JsonFields& field)
{
    field.Required("rewards", rewards);
    // A row lays out one to five gifts.
    if (field.IsReading() && (rewards.empty() || rewards.size() > MaximumRewards))
        throw JsonException("needs one to five rewards", "rewards");
}

// The number counts from 0, so 0 gives the first row's gifts; a negative number or one past the
// last makes at() throw.
const RewardList& DailyRewardProperties::GetDayStreakReward(int dayNumber) const
{
    return dailyRewards.at(dayNumber).rewards;
}

void DailyRewardProperties::Fields(JsonFields& field)
{
    MultipleDateChallengeProperties::Fields(field);
    field("dailyRewardMachine", dailyRewardMachine);
    field.Required("dailyRewards", dailyRewards);
}

}
