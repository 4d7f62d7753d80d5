#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "challenges/daily/a_daily_reward.h"

namespace Tumbletile
{

class ADailyRewardMachine;
class DailyRewardDataManager;
class DailyRewardProperties;
class DailyRewardVideoNotFoundController;
class DailyRewardsButton;

/// A gift on every day of the game clock. Days claimed in a row make a streak, which a missed day ends. Its panel opens
/// by itself once a day.
class DailyRewardController final : public BaseChallengeController
{
public:
    static constexpr const char* AdBanReason = "Daily Reward";
    /// 1 once the main panel has shown; until then the daily popup comes first.
    static constexpr const char* DailyFirstForceKey = "dailyFirstForce";

    struct Wiring
    {
        Ref<DailyRewardDataManager> dataManager;
        Ref<ADailyRewardMachine> machine;
        Ref<DailyRewardVideoNotFoundController> notFoundPopupController = {};
    };

    /// Empty while no loaded scene has one.
    static Ref<DailyRewardController> Get();

    explicit DailyRewardController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    void OnDayChanged(const DateTime&) override { UpdateDateData(); }
    int Priority() const override;
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    void CacheReceivedRewards(RewardList receivedRewards) override;
    void DevelopmentReset() override;

    /// Throws when the properties are absent or of another kind.
    const DailyRewardProperties& GetCastProperties() const;
    DailyRewardDataManager& Record() const;
    const Ref<ADailyRewardMachine>& Machine() const { return _machine; }
    Ref<DailyRewardsButton> HomeButton() const;
    Ref<DailyRewardsButton> ResultsButton() const;
    void UpdateButtonsView(int todayDayNumber) const;
    /// A video search is going on.
    bool IsSearching() const { return _rewardedCheckRoutine.IsRunning(); }

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnComplete() override {}

    Task<> UpdateEventData();
    /// Tells the machine's row that no video could be shown, and looks for one until it is found.
    void OnNoRewarded(std::function<void()> onRewardedVideoFoundAction);
    Task<> CheckRewardedAvailability();
    void SetButtonsSearching(bool searching) const;

    Ref<ADailyRewardMachine> _machine;
    Ref<DailyRewardVideoNotFoundController> _notFoundPopupController;
    Routine _rewardedCheckRoutine;
    std::function<void()> _onRewardedVideoFoundAction;
};

}
