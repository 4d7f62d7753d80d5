#pragma once

#include "challenges/daily/a_daily_reward_machine.h"
#include "challenges/daily/multiple_daily_rewards.h"

namespace Tumbletile
{

class DailyRewardWithRewardedVideo;

/// The rewarded-video machine: every day the same rows, the first free and each further one for a video. The day is
/// complete once every row is claimed.
class DailyRewardMachineRewardedVideo final : public ADailyRewardMachine
{
public:
    struct Wiring
    {
        ADailyRewardMachine::Wiring machine;
        Ref<Ui::ColumnLayout> contentsVerticalGroup;
        /// The layer that the claimed gifts rise on.
        Ref<Ui::Image> claimedRewardsAnimationParent;
    };

    explicit DailyRewardMachineRewardedVideo(Wiring wiring)
        : ADailyRewardMachine(std::move(wiring.machine)),
          _contentsVerticalGroup(std::move(wiring.contentsVerticalGroup)),
          _claimedRewardsAnimationParent(std::move(wiring.claimedRewardsAnimationParent))
    {
    }

    void Initialize(Ref<DailyRewardController> controller, Ref<ButtonScreenManager> home,
                    Ref<ButtonScreenManager> results,
                    ADailyReward::NoRewardedAction noRewardedAvailableAction) override;
    void UpdateView() override;
    void Reset() override { _multipleDailyRewards.ResetMultipleDailyRewards(); }
    Task<> WaitForUpdates() override;
    bool IsDayPartlyClaimed() const override;

    /// Pays the row, unless it is claimed already or the day is complete.
    void OnClaimGift(int rewardId, std::int64_t ticks);
    int RowsClaimedToday() const { return _multipleDailyRewards.GetRewardsClaimedToday(); }
    void ShouldWaitForUpdates(bool wait) { _waitForUpdates = wait; }

private:
    Task<> ClaimAnimation(int rewardId);
    Task<> AnimateRewardsInsidePopup(Ref<DailyRewardWithRewardedVideo> row);

    Ref<Ui::ColumnLayout> _contentsVerticalGroup;
    Ref<Ui::Image> _claimedRewardsAnimationParent;
    MultipleDailyRewards _multipleDailyRewards;
    float _claimedRewardsAnimationParentAlpha = 1;
    ADailyReward::NoRewardedAction _noRewardAvailableAction;
    bool _waitForUpdates = false;
};

}
