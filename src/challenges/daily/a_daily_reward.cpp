/*
 * Stores a row's id and callbacks before the concrete row draws its state and then its rewards
 * from them.
 */
#include "challenges/daily/a_daily_reward.h"

namespace Tumbletile
{

void ADailyReward::Setup(Setting setting)
{
    _rewardId = setting.rewardId;
    _claim = std::move(setting.claimAction);
    _getCurrentTicks = std::move(setting.getCurrentTicks);
    _setShouldWaitForUpdates = std::move(setting.setShouldWaitForUpdates);
    SetState(setting.state);
    SetRewards(setting.rewards);
}

}
