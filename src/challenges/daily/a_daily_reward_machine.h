#pragma once

#include "challenges/daily/a_daily_reward.h"
#include "engine/scene/component.h"
#include "runtime/task.h"

namespace Tumbletile
{

class ButtonScreenManager;
class ChallengeActivatorPanel;
class ChallengeEndedPanel;
class ChallengeMainPanel;
class DailyRewardController;
class DailyRewardDevMenu;
class TimeSpan;

namespace Ui
{
class Label;
}

/// Shows the daily reward's rows, decides which is today's, performs the claims and counts down to the next gift. The
/// controller makes one from the template that its settings name.
class ADailyRewardMachine : public Component
{
public:
    static constexpr const char* NextRewardTimeLocalizationKey = "dez_daily_gift_next_reward_time";
    static constexpr const char* NextRewardTextFallback = "Next in ";

    struct Wiring
    {
        Ref<ChallengeActivatorPanel> activatorPanel;
        Ref<ChallengeMainPanel> mainPanel;
        Ref<ChallengeEndedPanel> endedPanel;
        Ref<DailyRewardDevMenu> devMenu;
        Ref<SceneObject> nextRewardHolder;
        Ref<Ui::Label> nextRewardTimeText;
        Ref<Ui::Label> actualTimeText;
        /// In the order shown.
        std::vector<Ref<ADailyReward>> dailyRewardContents;
    };

    explicit ADailyRewardMachine(Wiring wiring) : _machine(std::move(wiring)) {}

    /// "2d 5h", "3h 4m" or "59m 5s".
    static std::string CountdownText(TimeSpan time);

    virtual void Initialize(Ref<DailyRewardController> dailyRewardController,
                            Ref<ButtonScreenManager> homeButtonScreenManager,
                            Ref<ButtonScreenManager> resultsButtonScreenManager,
                            ADailyReward::NoRewardedAction noRewardedAvailableAction);
    virtual void UpdateView() = 0;
    virtual void Reset() {}
    /// Ends once no claim is on its way.
    virtual Task<> WaitForUpdates();
    /// Some of today's rows are claimed, and not all.
    virtual bool IsDayPartlyClaimed() const { return false; }

    const Ref<ChallengeActivatorPanel>& ActivatorPanel() const { return _machine.activatorPanel; }
    const Ref<ChallengeMainPanel>& MainPanel() const { return _machine.mainPanel; }
    const Ref<ChallengeEndedPanel>& EndedPanel() const { return _machine.endedPanel; }
    const Ref<DailyRewardDevMenu>& DevMenu() const { return _machine.devMenu; }
    int TodayDayNumber() const { return _todayDayNumber; }

    void OnFixedUpdate() override;

protected:
    DailyRewardController& Controller() const { return *_controller; }
    const std::vector<Ref<ADailyReward>>& Rows() const { return _machine.dailyRewardContents; }
    /// Grants a row's gifts, which fly to their counters when the panel closes.
    void Grant(const RewardList& rewards) const;
    /// The sound and the word to the meta-game that a gift was claimed.
    void AnnounceClaim() const;
    /// Gives the buttons today's look, and their columns a new look at them.
    void UpdateButtons() const;
    static std::int64_t CurrentTicks();

    Wiring _machine;
    int _todayDayNumber = 0;

private:
    Ref<DailyRewardController> _controller;
    Ref<ButtonScreenManager> _homeButtonScreenManager;
    Ref<ButtonScreenManager> _resultsButtonScreenManager;
};

}
