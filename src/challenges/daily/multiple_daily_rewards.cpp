#include "challenges/daily/multiple_daily_rewards.h"

#include "engine/storage/prefs.h"

#include <algorithm>

namespace Tumbletile
{

void MultipleDailyRewards::Load()
{
    // A damaged count below zero would show rows as claimable twice.
    if (Prefs::HasKey(MultipleDailyRewardsSaveKey))
        _rewardsClaimedToday = std::max(0, Prefs::GetInt(MultipleDailyRewardsSaveKey));
}

void MultipleDailyRewards::Save() const
{
    Prefs::SetInt(MultipleDailyRewardsSaveKey, _rewardsClaimedToday);
}

void MultipleDailyRewards::SetRewardsClaimedToday(int rows)
{
    _rewardsClaimedToday = rows;
    Save();
}

}
