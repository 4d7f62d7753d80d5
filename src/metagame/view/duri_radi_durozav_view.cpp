/*
 * Builds the home scene's panels at start-up and then passes requests from the rest of the game on
 * to them. Start-up is one routine: the panels are created first, the challenges are initialised
 * and waited for, and only then does the view report that gameplay may begin. Panels wired into
 * the scene are there from construction, while those made from templates stay empty until that
 * routine has run, so the methods that show them must not be called earlier. A single flag, shared
 * by start-up, the level flow and outside callers, decides whether the challenges' remaining time
 * is updated.
 */
#include "metagame/view/duri_radi_durozav_view.h"

#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "challenges/chests/chest_challenge_data_manager.h"
#include "challenges/core/base_challenge_controller.h"
#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_show_button.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "foundation/logging/debug.h"
#include "level_hud/pause/looking_for_rewarded_panel.h"
#include "level_hud/pause/pause_panel.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/startup/duri_radi_durozav_controller.h"
#include "metagame/streak/winning_streak_configuration.h"
#include "metagame/wisdom/wisdom_controller.h"
#include "platform/cross_promotion/mini_store/ui_mini_store_icons_panel.h"
#include "scenes/boosters/booster_panel.h"
#include "scenes/footer/footer_controller.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/lives/level_failed_lives_panel.h"
#include "scenes/lives/lives_panel.h"
#include "scenes/results/a_results_panel.h"
#include "scenes/revive/a_revive_panel.h"
#include "scenes/rewards/reward_animation_canvas.h"
#include "scenes/rewards/weekly_reward_animation_canvas.h"
#include "scenes/store/compact_store_popup_panel.h"
#include "scenes/store/consumables_store_panel.h"
#include "scenes/store/full_screen_store_panel.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/haptics/haptics_manager.h"
#include "ui_toolkit/settings/entries/settings_boolean_entry.h"

namespace Tumbletile
{

namespace
{

// {0} takes the limit in seconds and {1} the name of the scene object that holds the late
// controller.
constexpr const char* WaitedTooLongMessage = "Waited more than {0} seconds for {1} to initialize";

// For panels that an edition may leave out: a template that is not set gives an empty reference
// instead of an instance, so a caller that keeps the result has to test it.
template <class T>
Ref<T> InstantiateIfSet(const Template<T>& panelTemplate, const Ref<SceneObject>& parent)
{
    return panelTemplate ? Instantiate(panelTemplate, parent) : Ref<T>();
}

}

// Start-up.

void DuriRadiDurozavView::OnCreate()
{
    DuriRadiDurozavController::Get()->RegisterView(this);
}

void DuriRadiDurozavView::OnStart()
{
    StartRoutine(Prepare());
}

// Runs as a routine because the challenges may take several frames or more. The order matters:
// each step relies on what the ones before it have created.
Task<> DuriRadiDurozavView::Prepare()
{
    _wiring.homeScreenPanel->Initialize();
    // Has to come before the wait for the challenges, which hands them the button manager of the
    // results panel and reads it through `_resultsPanel`.
    InstantiatePanels();
    if (GameFeatures::WisdomFeature())
        WisdomController::Instance().Initialize();
    co_await WaitForChallengesInitialization();
    // The home screen shows next, once the splash screen goes: its pictures are painted meanwhile, with those of every
    // side button, since which of them show is decided only as it opens.
    if (const auto canvas = _wiring.homeScreenPanel->Owner()->GetInParent<Ui::Canvas>())
        canvas->PaintAhead(SideButtons());

    // Set before the button managers are told they are ready, so that whatever reacts to
    // `SetIsReady` already finds `CanProceedToGameplay` true.
    _canProceedToGameplay = true;
    for (const auto& buttons : {GetHomeButtonScreenManager(), ResultsButtonScreenManager()})
    {
        // Either screen may have no button manager, in which case there is nothing to release.
        if (buttons)
            buttons->SetIsReady();
    }
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::Game); });
}

void DuriRadiDurozavView::InstantiatePanels()
{
    const GameConfiguration& configuration = GameConfiguration::Get();
    const TemplateFactory& templates = configuration.templates;
    // The instance is not kept, and it has no parent in this scene's canvases. The purchase and
    // winning streak panels below are not kept either, so this class never addresses them again.
    InstantiateIfSet(templates.debugFloatingCoreTemplate, nullptr);
    _resultsPanel = Instantiate(templates.resultsPanelTemplate, _wiring.resultsPanelParentCanvas);
    _revivePanel = Instantiate(templates.revivePanelTemplate, _wiring.revivePanelParentCanvas);
    _pausePanel = Instantiate(templates.pausePanelTemplate, _wiring.pausePanelParentCanvas);
    _compactStorePopupPanel = Instantiate(templates.compactStorePanelTemplate, _wiring.compactStoreParentCanvas);
    Instantiate(templates.purchaseDoneTemplate, _wiring.purchaseDoneParentCanvas);
    InstantiateIfSet(configuration.winningStreakConfig->winningStreakActivationPanelTemplate, _wiring.othersParent);
    InstantiateIfSet(configuration.winningStreakConfig->winningStreakInfoPanelTemplate, _wiring.othersParent);

    // The full-screen store stands in for the footer's store page, so it is created only where
    // there is no bottom navigation. A missing template stops start-up here with a clear message,
    // rather than surfacing later when a player first opens the store.
    if (!GameFeatures::BottomNavigationEnabled())
    {
        if (!templates.fullScreenStorePanelTemplate)
            throw InvalidOperationException(
                "An edition without bottom navigation needs a fullScreenStorePanelTemplate");
        _fullScreenStorePanel =
            Instantiate(templates.fullScreenStorePanelTemplate, _wiring.fullScreenStoreParentCanvas);
    }
    // Without the lives feature `_levelFailedLivesPanel` stays empty for the whole session.
    // `CloseLevelScreens` tests for that; `ShowLevelFailedLivesPanel` does not, so it may be
    // called only where lives are enabled.
    if (GameFeatures::LivesEnabled())
        _levelFailedLivesPanel = Instantiate(templates.levelFailedLivesPanelTemplate, _wiring.levelFailedParentCanvas);
}

// Starts the chests and every controller first and waits afterwards, so that they can all make
// progress at the same time. Both button managers are handed over here, either of which may be
// empty.
Task<> DuriRadiDurozavView::WaitForChallengesInitialization()
{
    // A copy of the reference, which the condition below captures by value, so that the wait does
    // not depend on `_wiring`.
    const auto chests = _wiring.chestChallengeDataManager;
    chests->Initialise();
    for (const auto& controller : _wiring.challengeControllers)
        controller->Initialise(GetHomeButtonScreenManager(), ResultsButtonScreenManager());
    // This wait has no limit: until the chests report that they are initialised, start-up goes no
    // further and gameplay stays closed.
    co_await WaitUntil([chests] { return chests->Initialized(); });

    // The controllers are waited for one after another, each with its own limit. Three that never
    // become ready hold start-up for about 15 seconds, but one that gets ready while another is
    // waited for costs no more time.
    for (const auto& controller : _wiring.challengeControllers)
    {
        const auto isReady = [controller] { return controller->CanProceedToGameplay(); };
        // A timeout is only logged. The late controller stays in the list, and start-up goes on
        // without it, so one challenge cannot keep the player out of the game.
        if (!co_await WaitUntilOrTimeout(isReady, WaitForChallengeInitializeInSeconds))
            Debug::LogError(
                Format(WaitedTooLongMessage, WaitForChallengeInitializeInSeconds, controller->Owner()->Name()));
    }
    // Raised only now, so that `OnFixedUpdate` does not ask controllers for their time while they
    // are still being initialised. One that timed out is asked all the same.
    _timeCheckingOnChallenges = true;
}

void DuriRadiDurozavView::OnFixedUpdate()
{
    // Off until the challenges have been waited for, and whenever a caller has switched it off
    // through `EnableTimeCheckingOnChallenges`.
    if (!_timeCheckingOnChallenges)
        return;
    for (const auto& controller : _wiring.challengeControllers)
        controller->UpdateChallengeTimeRemaining();
}

// Settings.

void DuriRadiDurozavView::OnEnable()
{
    // Applies the stored value at once and then listens for changes. Without the first step the
    // audio and vibration would ignore the saved setting until the player touched its switch. The
    // same member function serves both, so the two cannot drift apart.
    const auto follow = [this](SettingsBooleanEntry& entry, void (DuriRadiDurozavView::*apply)(bool)) {
        std::invoke(apply, this, entry.LoadValue());
        entry.OnSettingInvoked.Add(this, apply);
    };
    follow(*_wiring.music, &DuriRadiDurozavView::SetMusic);
    follow(*_wiring.sound, &DuriRadiDurozavView::SetSounds);
    follow(*_wiring.vibration, &DuriRadiDurozavView::SetVibration);

    // The settings window steps aside while the mini store shows.
    _wiring.miniStore->OnOpen.Add(this, [] { DuriRadiDurozavEventsManager::Get()->OnCloseSettings(); });
    _wiring.miniStore->OnClose.Add(this, [] { DuriRadiDurozavEventsManager::Get()->OnShowSettings(); });
}

// Undoes every subscription of `OnEnable`. If one were left, enabling the view again would add a
// second listener, and each change or mini store event would be handled twice. A new subscription
// there needs its removal here.
void DuriRadiDurozavView::OnDisable()
{
    for (const auto& entry : {_wiring.music, _wiring.sound, _wiring.vibration})
        entry->OnSettingInvoked.RemoveAll(this);
    _wiring.miniStore->OnOpen.RemoveAll(this);
    _wiring.miniStore->OnClose.RemoveAll(this);
}

void DuriRadiDurozavView::SetSounds(bool soundOn)
{
    _wiring.audioManagerBase->ToggleAudio(soundOn);
}

void DuriRadiDurozavView::SetMusic(bool musicOn)
{
    _wiring.audioManagerBase->ToggleMusic(musicOn);
}

void DuriRadiDurozavView::SetVibration(bool vibrationOn)
{
    _wiring.hapticsManager->ToggleVibration(vibrationOn);
}

// The screens of the level flow.

void DuriRadiDurozavView::ShowResultsPanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData,
                                           Action onResultsPanelClosed)
{
    // Turns the time checks back on in case they were switched off for the level. `OpenHomeScreen`
    // does the same, so either way out of a level resumes them.
    _timeCheckingOnChallenges = true;
    _resultsPanel->Show(std::move(levelRuntimeData), std::move(onResultsPanelClosed));
}

void DuriRadiDurozavView::ShowRevivePanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, ReviveAction onRevive,
                                          Action onAbandon)
{
    _revivePanel->Show(std::move(levelRuntimeData), std::move(onRevive), std::move(onAbandon));
}

void DuriRadiDurozavView::ShowPausePanel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Action onContinueLevel,
                                         Action onLevelAbandoned)
{
    _pausePanel->Show(levelRuntimeData, std::move(onContinueLevel), std::move(onLevelAbandoned));
}

void DuriRadiDurozavView::ShowLevelFailedLivesPanel(bool hasUnlimitedLives, int livesCount, Action onPlayLevel,
                                                    Action onReturnToHome)
{
    // Needs the panel that `InstantiatePanels` creates only with the lives feature enabled.
    _levelFailedLivesPanel->Show(hasUnlimitedLives, livesCount, std::move(onPlayLevel), std::move(onReturnToHome));
}

void DuriRadiDurozavView::CloseLevelScreens()
{
    // Tells every level screen that a new game begins. These three exist in every edition once the
    // panels have been created; the lives panel below may not.
    _pausePanel->OnNewGame();
    _revivePanel->OnNewGame();
    _resultsPanel->OnNewGame();
    if (_levelFailedLivesPanel)
        _levelFailedLivesPanel->OnNewGame();
}

void DuriRadiDurozavView::OpenHomeScreen()
{
    _timeCheckingOnChallenges = true;
    DuriRadiDurozavEventsManager::Get()->OpenHomeScreen();
}

void DuriRadiDurozavView::ShowBoosterPanel(int globalLevelIndex, bool isWinningStreakActive, int currentWinningStreak,
                                           Action openLevel)
{
    _wiring.boosterPanel->Show(globalLevelIndex, isWinningStreakActive, currentWinningStreak, std::move(openLevel));
}

void DuriRadiDurozavView::ShowWaitForRewardedPopup(Action showRewardedVideoAction, Action resumeLevelTimerAction)
{
    _wiring.lookingForRewardedPanel->ShowLookingForRewardedVideoPopup(std::move(showRewardedVideoAction),
                                                                      std::move(resumeLevelTimerAction));
}

// Stores and lives.

void DuriRadiDurozavView::OpenStore(StoreOpenOrigin storeOpenOrigin)
{
    // The edition is tested first: without bottom navigation even the results screen gets the
    // full-screen store, which `InstantiatePanels` has then made sure of. With it, the origin
    // decides between the compact store, opened expanded and with an empty close callback, and the
    // footer's page.
    if (!GameFeatures::BottomNavigationEnabled())
        _fullScreenStorePanel->ShowFullScreenStorePanel(storeOpenOrigin);
    else if (storeOpenOrigin == StoreOpenOrigin::ResultsScreen)
        OpenCompactStore(storeOpenOrigin, true, {});
    else
        FooterController::Get()->GoToStore(true, storeOpenOrigin);
}

void DuriRadiDurozavView::OpenCompactStore(StoreOpenOrigin storeOpenOrigin, bool isExpand, Action onCloseCallback)
{
    _compactStorePopupPanel->Show(storeOpenOrigin, isExpand, std::move(onCloseCallback));
}

void DuriRadiDurozavView::OpenConsumablesStore(const std::string& itemKey, Action onClose)
{
    _wiring.consumablesStorePanel->Show(itemKey, std::move(onClose));
}

void DuriRadiDurozavView::ShowGetMoreLivesPopup()
{
    _wiring.homeScreenPanel->OnClickMoreLivesPopup();
}

void DuriRadiDurozavView::ShowLivesPanel(Action onLivesRefilled, Action onPopupClosed)
{
    _wiring.livesPanel->Show(std::move(onLivesRefilled), std::move(onPopupClosed));
}

void DuriRadiDurozavView::OpenGetMoreLivesPopup()
{
    _wiring.livesPanel->EnablePanel(false);
}

void DuriRadiDurozavView::OpenLivesBank()
{
    FooterController::Get()->GoToLives(true);
}

void DuriRadiDurozavView::UpdateTopHudCoinsAndLives()
{
    _wiring.homeScreenPanel->UpdateTopHudCoinsAndLives();
}

void DuriRadiDurozavView::UpdateHomeLevelInformation()
{
    _wiring.homeScreenPanel->UpdateViewsWithLevelInformation();
}

// Challenges and their rewards.

bool DuriRadiDurozavView::ResultsSupportsChallengeButtons() const
{
    // May be asked before start-up has created the panel, and then answers no.
    return _resultsPanel && _resultsPanel->SupportsChallengeButtons();
}

Ref<APlayButton> DuriRadiDurozavView::GetHomePlayButton() const
{
    return _wiring.homeScreenPanel->HomePlayButton();
}

Ref<ButtonScreenManager> DuriRadiDurozavView::GetHomeButtonScreenManager() const
{
    return _wiring.homeScreenPanel->HomeButtonScreenManager();
}

// Collects both columns, left before right, and skips empty slots. The pointers do not own the
// buttons, so the list is meant for immediate use, as in `Prepare`, and not to be kept. Without a
// button manager it is empty.
std::vector<SceneObject*> DuriRadiDurozavView::SideButtons() const
{
    std::vector<SceneObject*> buttons;
    const Ref<ButtonScreenManager> manager = GetHomeButtonScreenManager();
    if (!manager)
        return buttons;
    for (const auto* side : {&manager->GetLeftSideButtons(), &manager->GetRightSideButtons()})
    {
        for (const auto& button : *side)
        {
            if (button)
                buttons.push_back(button->Owner().Get());
        }
    }
    return buttons;
}

Ref<ButtonScreenManager> DuriRadiDurozavView::ResultsButtonScreenManager() const
{
    // Unlike `ResultsSupportsChallengeButtons`, this does not test the panel, so it must be called
    // after `InstantiatePanels`.
    return _resultsPanel->ResultsButtonScreenManager();
}

Task<RewardList> DuriRadiDurozavView::ShowChestAnimation(AnimationOrigin origin, RewardList rewards,
                                                         bool sendRewardsToHomeScreenAnimation,
                                                         Ref<Ui::RectTransform> chestIconTransform)
{
    // The list is moved into the animation, so from here on only the one it gives back counts,
    // both for the flight to the counters and for the caller.
    const RewardList adjusted = co_await _wiring.rewardAnimationCanvas->ShowChestAnimation(
        origin, std::move(rewards), std::move(chestIconTransform));
    if (sendRewardsToHomeScreenAnimation)
    {
        // Looked up only after the chest animation has ended, so that the rewards fly on the
        // screen that is open by then. A results panel without challenge buttons counts as home,
        // even while it is open.
        const bool isOnResults = ResultsSupportsChallengeButtons() && _resultsPanel->IsOpen();
        co_await AnimateRewards(adjusted, isOnResults ? RewardsScreenOrigin::Results : RewardsScreenOrigin::Home);
    }
    // Comes after the flight, when one was asked for, so a caller that awaits this continues once
    // the rewards have landed.
    co_return adjusted;
}

// Completes when the chosen screen's animation does. An origin other than these two is logged and
// nothing is shown, but the task still ends normally, so a waiting caller is not held up.
Task<> DuriRadiDurozavView::AnimateRewards(RewardList rewards, RewardsScreenOrigin origin)
{
    if (origin == RewardsScreenOrigin::Results)
        co_await _resultsPanel->OnReceiveRewardAnimation(std::move(rewards));
    else if (origin == RewardsScreenOrigin::Home)
        co_await _wiring.homeScreenPanel->OnReceiveRewardAnimation(std::move(rewards), true);
    else
        Debug::LogError("Requested animation for rewards from an unknown origin");
}

Task<Ref<RewardView>> DuriRadiDurozavView::ShowWeeklyAnimation(Ref<RewardView> currentRewardObject,
                                                               Ref<SceneObject> parentObject,
                                                               const std::pair<bool, WeeklyChallengeReward>& nextReward)
{
    // Hands on the canvas's own task instead of awaiting it, so this method adds no routine of its
    // own, and `nextReward` goes through as the caller's reference.
    return _wiring.weeklyRewardAnimationCanvas->ShowAnimation(std::move(currentRewardObject), std::move(parentObject),
                                                              nextReward);
}

}
