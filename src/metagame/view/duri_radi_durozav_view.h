#pragma once

#include "engine/scene/template.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/rewards/base_reward.h"
#include "metagame/rewards/rewards_screen_origin.h"
#include "metagame/view/duri_radi_durozav_view_contract.h"

#include <vector>

namespace Tumbletile
{

class APlayButton;
class AResultsPanel;
class ARevivePanel;
class BaseChallengeController;
class BoosterPanel;
class ButtonScreenManager;
class ChestChallengeDataManager;
class CompactStorePopupPanel;
class ConsumablesStorePanel;
class DezAudioManager;
class FullScreenStorePanel;
class HapticsManager;
class HomeScreenPanel;
class LevelFailedLivesPanel;
class LivesPanel;
class LookingForRewardedPanel;
class PausePanel;
class RewardAnimationCanvas;
class RewardView;
class SettingsBooleanEntry;
class UiMiniStoreIconsPanel;
class WeeklyRewardAnimationCanvas;
struct WeeklyChallengeReward;
enum class AnimationOrigin;
enum class ChallengeHomeButtonPlacement;
enum class ChallengeResultsButtonPlacement;

namespace Ui
{
class RectTransform;
}

/// The home scene's view hub: the one place where its panels, stores, reward canvases and challenges meet.
class DuriRadiDurozavView final : public SingletonBehaviourWithGet<DuriRadiDurozavView>, public IDuriRadiDurozavView
{
public:
    struct Wiring
    {
        Ref<DezAudioManager> audioManagerBase;
        Ref<HapticsManager> hapticsManager;
        Ref<UiMiniStoreIconsPanel> miniStore;
        Ref<SettingsBooleanEntry> sound;
        Ref<SettingsBooleanEntry> music;
        Ref<SettingsBooleanEntry> vibration;

        Ref<RewardAnimationCanvas> rewardAnimationCanvas;
        Ref<WeeklyRewardAnimationCanvas> weeklyRewardAnimationCanvas;
        Ref<HomeScreenPanel> homeScreenPanel;
        Ref<BoosterPanel> boosterPanel;
        Ref<ConsumablesStorePanel> consumablesStorePanel;
        Ref<LivesPanel> livesPanel;
        Ref<LookingForRewardedPanel> lookingForRewardedPanel;

        Ref<SceneObject> pausePanelParentCanvas;
        Ref<SceneObject> resultsPanelParentCanvas;
        Ref<SceneObject> levelFailedParentCanvas;
        Ref<SceneObject> multiplePlacesParent;
        Ref<SceneObject> fullScreenStoreParentCanvas;
        Ref<SceneObject> compactStoreParentCanvas;
        Ref<SceneObject> purchaseDoneParentCanvas;
        Ref<SceneObject> othersParent;
        Ref<SceneObject> revivePanelParentCanvas;

        Ref<ChestChallengeDataManager> chestChallengeDataManager;
        std::vector<Ref<BaseChallengeController>> challengeControllers;
    };

    static constexpr float WaitForChallengeInitializeInSeconds = 5;

    explicit DuriRadiDurozavView(Wiring wiring) : _wiring(std::move(wiring)) {}

    bool CanProceedToGameplay() const override { return _canProceedToGameplay; }
    void ShowResultsPanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Action onResultsPanelClosed) override;
    void ShowRevivePanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, ReviveAction onRevive,
                         Action onAbandon) override;
    void ShowPausePanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Action onContinueLevel,
                        Action onLevelAbandoned) override;
    void ShowLevelFailedLivesPanel(bool hasUnlimitedLives, int livesCount, Action onPlayLevel,
                                   Action onReturnToHome) override;
    void OpenHomeScreen() override;
    void CloseLevelScreens() override;
    void ShowGetMoreLivesPopup() override;
    void ShowBoosterPanel(int globalLevelIndex, bool isWinningStreakActive, int currentWinningStreak,
                          Action openLevel) override;
    void EnableTimeCheckingOnChallenges(bool enable) override { _timeCheckingOnChallenges = enable; }
    void OpenCompactStore(StoreOpenOrigin storeOpenOrigin, bool isExpand, Action onCloseCallback) override;
    void OpenConsumablesStore(const std::string& itemKey, Action onClose) override;
    void ShowWaitForRewardedPopup(Action showRewardedVideoAction, Action resumeLevelTimerAction) override;

    /// The footer's store page, or the full-screen store in an edition without a footer. The results hide the
    /// footer's pages, so there the compact store opens in their place, with all its packs.
    void OpenStore(StoreOpenOrigin storeOpenOrigin);
    void ShowLivesPanel(Action onLivesRefilled, Action onPopupClosed);
    void OpenGetMoreLivesPopup();
    void OpenLivesBank();
    void UpdateTopHudCoinsAndLives();
    /// The play button, the level badge and the theme of the home screen, after the current level changed without
    /// being played, as a tester's jump changes it.
    void UpdateHomeLevelInformation();

    bool ResultsSupportsChallengeButtons() const;
    Ref<APlayButton> GetHomePlayButton() const;
    Ref<ButtonScreenManager> GetHomeButtonScreenManager() const;

    /// For panels that open over both the home and the results screen.
    const Ref<SceneObject>& MultiplePlacesParent() const { return _wiring.multiplePlacesParent; }

    /// The caller includes the header of `HomeScreenPanel`.
    template <class T, class Home = HomeScreenPanel>
    Ref<T> AddButtonToHome(const Template<T>& buttonTemplate, ChallengeHomeButtonPlacement buttonPlacement)
    {
        return Ref<Home>(_wiring.homeScreenPanel)->AddButtonToHome(buttonTemplate, buttonPlacement);
    }

    /// The caller includes the header of `AResultsPanel`.
    template <class T, class Results = AResultsPanel>
    Ref<T> AddButtonToResults(const Template<T>& buttonTemplate, ChallengeResultsButtonPlacement buttonPlacement)
    {
        return Ref<Results>(_resultsPanel)->AddButtonToResults(buttonTemplate, buttonPlacement);
    }

    /// Gives the rewards as the animation left them, which a video may have doubled.
    Task<RewardList> ShowChestAnimation(AnimationOrigin origin, RewardList rewards,
                                        bool sendRewardsToHomeScreenAnimation,
                                        Ref<Ui::RectTransform> chestIconTransform);

    /// Flies the rewards to their counters. It grants nothing.
    Task<> AnimateRewards(RewardList rewards, RewardsScreenOrigin origin);

    /// `nextReward` is whether the weekly challenge is completed, and the reward of its next tier.
    Task<Ref<RewardView>> ShowWeeklyAnimation(Ref<RewardView> currentRewardObject, Ref<SceneObject> parentObject,
                                              const std::pair<bool, WeeklyChallengeReward>& nextReward);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    Task<> Prepare();
    void InstantiatePanels();
    Task<> WaitForChallengesInitialization();
    /// The buttons of the home screen's columns, shown or not.
    std::vector<SceneObject*> SideButtons() const;
    Ref<ButtonScreenManager> ResultsButtonScreenManager() const;

    void SetSounds(bool soundOn);
    void SetMusic(bool musicOn);
    void SetVibration(bool vibrationOn);

    Wiring _wiring;
    Ref<AResultsPanel> _resultsPanel;
    Ref<ARevivePanel> _revivePanel;
    Ref<LevelFailedLivesPanel> _levelFailedLivesPanel;
    Ref<FullScreenStorePanel> _fullScreenStorePanel;
    Ref<CompactStorePopupPanel> _compactStorePopupPanel;
    Ref<PausePanel> _pausePanel;
    bool _canProceedToGameplay = false;
    bool _timeCheckingOnChallenges = false;
};

}
