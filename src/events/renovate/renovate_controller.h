#pragma once

#include "challenges/core/base_challenge_controller.h"
#include "metagame/collectables/collectable_handler.h"
#include "runtime/cancellation.h"
#include "runtime/ordered_map.h"
#include "runtime/task.h"

namespace Tumbletile
{

class RenovateDataManager;
class RenovateHeader;
class RenovateHomeButton;
class RenovateProperties;
class RenovateViewExtend;
class RenovateViewInfo;
class RenovateViewMain;
struct RenovateTierSaveData;

namespace Analytics
{
struct ChallengeReport;
}

/// Runs the renovate event: whether it is unlocked and in a period of its day cycle, which theme a period shows and
/// its loading, its popups and buttons, the tools that levels drop on its steps, and the claims that lead to the
/// rewards of each tier and the finished room.
class RenovateController final : public BaseChallengeController, public ICollectableHandler
{
public:
    struct Wiring
    {
        Parts challenge;
        Ref<RenovateHeader> header;
        Ref<RenovateViewInfo> infoView;
        Ref<RenovateViewExtend> extendView;
        Ref<RenovateViewMain> mainView;
    };

    static constexpr const char* AdBanReason = "Renovate";
    static constexpr const char* StateKey = "renovate_state";
    static constexpr const char* ChallengeName = "Renovate";
    static constexpr double WaitForContentLoadMaxSeconds = 5.0;
    static constexpr const char* WaitedTooLongMessage = "Waited more than {0} seconds for Renovate content to load";

    /// Empty while no loaded scene has one.
    static Ref<RenovateController> Get();

    explicit RenovateController(Wiring wiring);

    void Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results) override;
    std::string AdBansName() const override { return AdBanReason; }
    bool IsUnlocked() const override;
    Ref<IPopup> HandlePopupToShow() override;
    void OnShowButtonClick() override;
    void DevelopmentReset() override;
    void CacheReceivedRewards(RewardList receivedRewards) override;

    /// Throws when the properties are absent or of another kind.
    RenovateProperties& GetCastProperties() const;
    RenovateDataManager& Record() const;
    Ref<RenovateHomeButton> HomeButton() const;
    Ref<RenovateHomeButton> ResultsButton() const;
    const Ref<RenovateViewMain>& GetRenovateMain() const { return _ui.mainView; }

    // Tools in levels.
    void StartHandler();
    void StopHandler();
    Ref<Collectable> GetCollectable() override;
    std::vector<CollectableGameplayData> GetCollectablesGameplayData() override;
    void NotifyCollectableObtained(int amount, int iconVariationIndex) override;

    // Calls from the views.
    void SetupOpenRenovationEventView();
    void SetupEventViewButtons();
    void ResetRenovateView();
    void OnStepClaimed(int stepId);
    void OnStepAnimationCompleted();
    void OnStepCollectedCollectablesAnimationCompleted(int step);
    /// Pays a tier whose steps are all claimed and opens the next. False when there is none to pay.
    bool FinishClaimedTier();
    void ShowInfoView(bool animated);
    /// The day of the player's first activation as "yyyyMMdd". Throws outside the cycle's days.
    std::string FindCurrentActivePeriod();
    void ForceUpdateDates() { UpdateDateData(); }
    void RefreshAttentionIcon() { CheckButtonsForAttentionIcon(); }
    void CheckButtonsForAttentionIcon();
    void SetButtonsWaitingStart(bool waiting);
    Analytics::ChallengeReport Report(std::string state) const;

    // For the test menu.
    void AddFive();
    void CompleteAllSteps();
    void DebugMoveToNextTier();
    /// Reruns the date update, as after a change of theme.
    void DebugUpdateDates() { UpdateDateData(); }

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void UpdateDateData() override;
    void OnFocusGained() override { UpdateDateData(); }
    void OnComplete() override;

    /// Gives the period the next theme in turn, or the season of the player's first activation. Not saved.
    void ChooseTheme(DateTime anchor);
    void UpdateEventData();
    void ApplySaveToButtons();
    void SetupRoomForOpening();
    void SetupRenovateView(bool isOpen);
    void ShowRewardAndIncreaseTier(int tier);
    Task<> ShowVisualReward(Task<RewardList> chest);
    void IncreaseTier();
    void WaitForContentLoadInSplashScreen(bool wait);
    Task<> WaitForContent();
    void OnGetOnlevelWon(bool won);
    void EnsureTierRecords();
    void SetupButtonsCollectableSprites();

    Wiring _ui;
    OrderedMap<int, int> _collectableStepWithIconVariationIndex;
    bool _contentWaitRunning = false;
};

}
