#pragma once

#include "challenges/daily/a_daily_reward_machine.h"

namespace Tumbletile
{

/// The plain machine: a row for each day of a seven-day cycle, and one claim a day with its own button.
class DailyRewardMachine final : public ADailyRewardMachine
{
public:
    struct Wiring
    {
        ADailyRewardMachine::Wiring machine;
        Ref<SceneObject> alreadyClaimedText;
        Ref<Ui::Button> claimButton;
    };

    explicit DailyRewardMachine(Wiring wiring)
        : ADailyRewardMachine(std::move(wiring.machine)),
          _alreadyClaimedText(std::move(wiring.alreadyClaimedText)),
          _claimButton(std::move(wiring.claimButton))
    {
    }

    void Initialize(Ref<DailyRewardController> controller, Ref<ButtonScreenManager> home,
                    Ref<ButtonScreenManager> results,
                    ADailyReward::NoRewardedAction noRewardedAvailableAction) override;
    void UpdateView() override;
    /// Pays today's row, once.
    void OnClaimGift(std::int64_t ticks);

private:
    Ref<SceneObject> _alreadyClaimedText;
    Ref<Ui::Button> _claimButton;
};

}
