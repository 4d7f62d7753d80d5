#include "challenges/daily/multiple_daily_rewards.h"

#include "engine/storage/prefs.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void MultipleDailyRewards::Load()
{
    if (Prefs::HasKey(MultipleDailyRewardsSaveKey))
        _rewardsClaimedToday = Prefs::GetInt(MultipleDailyRewardsSaveKey);
}

void MultipleDailyRewards::HoldToRange(int rows, bool claimedToday)
{
    RangeCheck check;
    int held = _rewardsClaimedToday;
    check("DAILY_MULTIPLE_REWARDS", held, 0, rows);
    if (check.Outside().empty())
        return;
    ReportOutOfRange(MultipleDailyRewardsSaveKey, check);
    // How many rows a day with a claim has had paid is lost with the count: the day counts as complete, so that none is
    // paid twice.
    SetRewardsClaimedToday(claimedToday ? rows : held);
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
