#pragma once

#include "scenes/unlimited/results_limited_time_reward_view.h"

namespace Tumbletile
{

class WinningStreakTierAndTimeBehaviour;

namespace Ui
{
class Button;
}

/// The winning streak's badge. It stays, without a countdown, for as long as a tier is completed.
class ResultsStreakLimitedTimeRewardView final : public ResultsLimitedTimeRewardView
{
public:
    struct Wiring
    {
        ResultsLimitedTimeRewardView::Wiring badge;
        Ref<Ui::Button> button;
        Ref<SceneObject> timeRemainingView;
    };

    explicit ResultsStreakLimitedTimeRewardView(Wiring wiring)
        : ResultsLimitedTimeRewardView(wiring.badge), _ui(std::move(wiring))
    {
    }

    void Initialize() override;
    void UpdateState(bool state) override;
    void ShowWinningStreakPopup();

private:
    void GetStreakBehaviour();

    Wiring _ui;
    Ref<WinningStreakTierAndTimeBehaviour> _streakBehaviour;
};

}
