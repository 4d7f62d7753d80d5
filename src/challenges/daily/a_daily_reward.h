#pragma once

#include "engine/scene/component.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/enum_names.h"

#include <cstdint>
#include <functional>

namespace Tumbletile
{

/// What a row of the daily reward shows.
enum class DailyRewardState
{
    Inactive,
    /// Today's, and claimable.
    Highlight,
    Claimed,
    /// Waiting for a rewarded video.
    Searching,
};
TUMBLETILE_ENUM_NAMES(DailyRewardState, Inactive, Highlight, Claimed, Searching);

/// One row of a daily reward machine. The machine sets it up anew whenever its view is rebuilt.
class ADailyReward : public Component
{
public:
    /// Claims with the ticks of the game clock at the tap.
    using ClaimAction = std::function<void(std::int64_t ticks)>;
    /// Told when no video can be shown, with what would show it again.
    using NoRewardedAction = std::function<void(std::function<void()> showRewarded)>;

    struct Setting
    {
        int rewardId = 0;
        /// Counts from 1, and on past the cycle.
        int dayNumber = 1;
        RewardList rewards;
        DailyRewardState state = DailyRewardState::Inactive;
        ClaimAction claimAction;
        NoRewardedAction noRewardedAvailableAction = {};
        std::function<std::int64_t()> getCurrentTicks = {};
        std::function<void(bool)> setShouldWaitForUpdates = {};
    };

    virtual void Setup(Setting setting);
    virtual void SetState(DailyRewardState state) = 0;
    virtual void SetRewards(const RewardList& rewards) = 0;

    int RewardId() const { return _rewardId; }

protected:
    int _rewardId = 0;
    ClaimAction _claim;
    std::function<std::int64_t()> _getCurrentTicks;
    std::function<void(bool)> _setShouldWaitForUpdates;
};

}
