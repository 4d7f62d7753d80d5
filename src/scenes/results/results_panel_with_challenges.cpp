/*
 * Takes the player from a finished level through its results to the next level or back home. Show
 * prepares the parts transparent and locked, AfterShowPanel plays the stars, and
 * DispatchAfterShowPanel then runs entrances, progress, rewards and popups in turn before it
 * unlocks the buttons. RegisterButton sorts the challenges' buttons into lists by the interfaces
 * they implement, and the opening sequence walks those lists. _isOpening spans the whole sequence
 * and holds back popups from the clock. Going on to a level ends in DisablePanel and going home in
 * ReturnToHome; both lift the banner ban that Show adds.
 */
#include "scenes/results/results_panel_with_challenges.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/helper/mrec_helper.h"
#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "app_core/events/event_manager.h"
#include "challenges/core/button_screen_manager.h"
#include "challenges/weekly/weekly_challenge_home_button.h"
#include "debug/test_device/test_device.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/logging/debug.h"
#include "kit/labels.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/config/game_features.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/level/level_theme.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/startup/ad_unit_availability_controller.h"
#include "metagame/startup/duri_radi_durozav_controller.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "metagame/timers/time_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "metagame/wisdom/wisdom_controller.h"
#include "metagame/wisdom/wisdom_progress_indicator.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "scenes/interfaces/home_animations.h"
#include "scenes/play_button/play_button_with_streak_crown.h"
#include "scenes/results/stars_screen_animator.h"
#include "scenes/streak/winning_streak_top_banner_popup.h"
#include "scenes/unlimited/results_limited_time_reward_view.h"
#include "scenes/unlimited/unlimited_pre_game_booster_info_panel.h"
#include "ui_toolkit/panels/panel_state_listener.h"

namespace Tumbletile
{
namespace
{

using Placement = ChallengeResultsButtonPlacement;

constexpr float ElementAnimDuration = 0.3f;
constexpr float ButtonsScale = 0.9f;

// Does nothing unless the streak's info tutorial step is running at this moment. The tier
// behaviour is optional and skipped when null, but the activation popup is queued either way.
void CheckWinningStreakUnlock()
{
    const auto& streak = DataManager::Get()->GetWinningStreakController();
    const auto tutorial = streak.StreakInfoTutorialStep();
    if (!tutorial || !tutorial->isTutorialStepRunning)
        return;
    if (const auto tiers = streak.TierBehaviour())
        tiers->CompleteHiddenLevelsOnUnlock();
    DuriRadiDurozavEventsManager::Get()->AddWinningStreakActivationPopupToQueue();
}

// The second pass starts only when the first has ended, so popups of the two passes do not
// overlap.
Task<> PopupsOrder()
{
    co_await PopupManager::Instance().InitialisePopupOrder(false, RewardsScreenOrigin::Results);
    co_await PopupManager::Instance().InitialisePopupOrder(true, RewardsScreenOrigin::Results);
}

}

void ResultsPanelWithChallenges::OnCreate()
{
    AResultsPanel::OnCreate();
    // Only the canvas closes, so that the challenges' buttons go on working during a level.
    _container->SetActive(true);

    SetupButtons();
    SetupBoosterBadges();
    ResultsButtonScreenManager()->Initialize(_ui.playButton);
    // The task is let go, so creation does not wait for the banner. Without tier behaviour the
    // banner is not initialised.
    if (DataManager::Get()->GetWinningStreakController().TierBehaviour())
        _ui.winningStreakTopBannerPopup->Initialize().Forget();
    SetupWisdomIndicator();
    RefreshCoins();
    _ui.flights.Register(_ui.playButton->RewardAnimationParticles());
    DuriRadiDurozavEventsManager::Get()->OnLevelOpeningEvent.Add(this, &ResultsPanelWithChallenges::OnLevelOpening);
}

void ResultsPanelWithChallenges::SetupButtons()
{
    // The ad is hidden here because DisablePanel with false leaves it alone. The next level is
    // started from the callback, after the coins text has been refreshed.
    _parts.continueButton->OnClick.Add(this, [this] {
        MrecHelper::Hide();
        DisablePanel([] { DataManager::Get()->ContinueToNextLevel(); }, false);
    });
    _parts.closeButton->OnClick.Add(this, [this] {
        MrecHelper::Hide();
        ReturnToHome({});
    });
    _parts.closeButton->Owner()->SetActive(false);
    _ui.coinsButton->OnClick.Add([] { DuriRadiDurozavView::Get()->OpenStore(StoreOpenOrigin::ResultsScreen); });
    _ui.debugRunAppearingSequence->OnClick.Add(this, &ResultsPanelWithChallenges::DebugRunAppearSequence);
    _ui.debugRunAppearingSequence->Owner()->SetActive(false);
}

void ResultsPanelWithChallenges::SetupWisdomIndicator()
{
    // With the feature off, the indicator joins neither list, so the opening sequence neither
    // prepares it nor waits for it. With it on, it plays twice: once as an entrance and once among
    // the asynchronous animations.
    if (!GameFeatures::WisdomFeature())
        return _ui.wisdomProgressIndicator->Owner()->SetActive(false);
    _ui.wisdomProgressIndicator->SetProgress(WisdomController::Instance().WisdomPoints());
    _appearAnimations.push_back(_ui.wisdomProgressIndicator);
    _asynchronousAnimButtonsHome.push_back(_ui.wisdomProgressIndicator);
}

void ResultsPanelWithChallenges::SetupBoosterBadges()
{
    const auto info = _ui.unlimitedPreGameBoosterInfoPanel;
    // One stem gives both text keys: "dez_pregame_booster1" becomes "dez_pregame_booster1_title"
    // and "dez_pregame_booster1_description". The click handler copies what it captures, because
    // it runs long after these parameters are gone, and it asks the badge for its icon and timer
    // at the click rather than now.
    const auto explain = [info](Ref<ResultsLimitedTimeRewardView> badge, std::string keyStem, std::string title,
                                std::string description) {
        badge->Initialize();
        badge->Owner()->Get<Ui::Button>()->OnClick.Add([=] {
            info->Show(keyStem + "_title", title, keyStem + "_description", description, badge->Icon(), badge->Timer());
        });
    };
    info->Initialize(_parentCanvas);
    explain(_ui.unlimitedBooster1RewardView, "dez_pregame_booster1", "SUPERLIGHTNING",
            "Removes 9 uneeded\nitems from the board!");
    explain(_ui.unlimitedBooster2RewardView, "dez_pregame_booster2", "EXTRA TIME", "Adds 30 seconds to the clock!");
}

// Opening.

void ResultsPanelWithChallenges::Show(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Callback onResultsPanelClose)
{
    // Set before anything else, so that a day or hour change during the opening cannot start a
    // second run of popups.
    _isOpening = true;
    // Kept as a member because the stars are read again in AfterShowPanel, after this method has
    // returned, and because the debug replay shows the same data once more.
    _currentLevelRuntimeData = std::move(levelRuntimeData);
    _resultsPanelClose = std::move(onResultsPanelClose);

    _ui.playButton->SetupBeforeShow();
    for (const auto& listener : _panelStateListeners)
        listener->BeforeShowPanel();
    SetupAnimatorsBeforeAppear();
    // The background returns just before the stars play, and the results group fades in after
    // them. Until then the group must not catch touches, or invisible buttons would react.
    _ui.backgroundRawImage->SetAlpha(0);
    _ui.resultsScreenCanvasGroup->SetAlpha(0);
    _ui.resultsScreenCanvasGroup->SetBlocksRaycasts(false);
    // A level without a theme keeps the sprite that is already there.
    if (const auto theme = DataManager::Get()->GetLevelInformationForCurrentLevel().levelTheme)
        _ui.backgroundRawImage->SetSprite(theme->BackgroundTexture());

    DEZLeaderBoardController::Get()->IncreaseStarsAndAddThemToLeaderBoard(_currentLevelRuntimeData->stars);
    // The ban must be lifted with the same _resultsFooterBan on the way out, or banners would stay
    // hidden after the panel has gone.
    AdVisibilityBanManager::AddBan(ZQAdType::Banner, _resultsFooterBan);
    Kit::SetText(
        _ui.titleText,
        Localized("results_level_complete", "Level {0} complete!").With(_currentLevelRuntimeData->globalLevelIndex));
    _parts.timeNumberText->SetText(TimeManager::GetTimeFormatFromSeconds(_currentLevelRuntimeData->TimeRemaining()));
    SetButtonsInteractable(false);
    SetupLimitedTimeRewards();
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::EndRound); });
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::EndGame); });
    // Comes last, because the starting poses, texts and locks above must be in place before the
    // opening begins.
    BeginShow();
}

// Puts the animated parts into their starting poses, so that nothing flashes in its final place.
// Only the entrance list is prepared here; the other lists hold animations of buttons that are
// already visible by then. The close button starts at scale 0 and grows back in
// DispatchAfterShowPanel.
void ResultsPanelWithChallenges::SetupAnimatorsBeforeAppear()
{
    _parts.closeButton->Owner()->SetLocalScale(0);
    _ui.starsScreenAnimator->SetupBeforeShow();
    ResultsButtonScreenManager()->SetupBeforeResultsAppear();
    _ui.playButton->SetupBeforeResultsAppear();
    for (const auto& animation : _appearAnimations)
        animation->SetupBeforeResultsAppear();
}

// Read again at each Show, since an unlimited state can start or run out between two levels.
void ResultsPanelWithChallenges::SetupLimitedTimeRewards()
{
    const auto hub = DataManager::Get();
    _ui.unlimitedStreakRewardView->UpdateState(hub->GetUnlimitedStateOf(ConstantsDEZ::WINNING_STREAK_KEY));
    _ui.unlimitedBooster1RewardView->UpdateState(hub->GetUnlimitedStateOf(ConstantsDEZ::BOOSTER1_KEY));
    _ui.unlimitedBooster2RewardView->UpdateState(hub->GetUnlimitedStateOf(ConstantsDEZ::BOOSTER2_KEY));
}

void ResultsPanelWithChallenges::SetButtonsInteractable(bool interactable)
{
    for (const auto& button : {_parts.closeButton, _parts.continueButton, _ui.debugRunAppearingSequence})
        button->SetInteractable(interactable);
    // The debug button follows the lock as well: it is visible only when the buttons are unlocked
    // and the device is a test device, so it cannot restart a sequence that is still running.
    _ui.debugRunAppearingSequence->Owner()->SetActive(interactable && TestDevice::Instance().IsEnabled());
}

// The order carries the effect: the stars play over the bare background, the results fade in once
// the star screen has left, and touches are accepted only when that fade has ended.
Task<> ResultsPanelWithChallenges::AfterShowPanel()
{
    _ui.backgroundRawImage->SetAlpha(1);
    _parts.mainResultScreenCanvas->SetAlpha(1);
    co_await _ui.starsScreenAnimator->StarsScreenSequence(_currentLevelRuntimeData->stars);
    co_await Tweens::Fade(_ui.resultsScreenCanvasGroup, 1, 0.2f);
    _ui.resultsScreenCanvasGroup->SetBlocksRaycasts(true);
    Guarded([] {
        DuriRadiDurozavController::Get()->AdUnitsAvailabilityController().CheckAdsStartingLevel();
        MrecHelper::ShowOnBottom();
    });
    co_await DispatchAfterShowPanel();
}

// Splits the opening into a part that may fail and a part that must run. An exception from
// progress, rewards or popups is logged and the code goes on below the try block, so the player
// still gets the play button and unlocked controls instead of a dead screen.
Task<> ResultsPanelWithChallenges::DispatchAfterShowPanel()
{
    try
    {
        co_await ShowProgressAndPopups();
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(HandledException(error, "The results screen's opening sequence failed"));
        // A reward flight that throws skips the OnEnableInput at its own end, so input is given
        // back here.
        DuriRadiDurozavEventsManager::Get()->OnEnableInput();
    }
    // Not awaited: the close button grows while the play button makes its entrance.
    Tweens::Scale(_parts.closeButton->Owner(), 1, ElementAnimDuration).SetEase(Ease::OutBack);
    co_await _ui.playButton->ResultsAppearAnimation();
    co_await _ui.playButton->AnimationAfterShow();
    Guarded([] { EventManager::Instance().EmitOnCanDistractUser(); });
    SetButtonsInteractable(true);
    // Cleared only now, after the unlock. From here on ShowPopupsIfIdle may start popups, and a
    // reward flight gives the play button back when it lands.
    _isOpening = false;
}

// Each step waits for the one before, and an exception in one skips all the later ones.
Task<> ResultsPanelWithChallenges::ShowProgressAndPopups()
{
    co_await AppearAnimations();
    co_await AsynchronousAnimations();
    co_await ResultsButtonScreenManager()->ResultsAppearAnimation();
    co_await SynchronousAnimations();
    co_await AutoRewardAnimations();
    co_await _ui.winningStreakTopBannerPopup->AnimateWinningStreakInProgressBanner();
    // Has to precede PopupsOrder, so that the activation popup is already queued when the order is
    // worked out.
    CheckWinningStreakUnlock();
    co_await PopupsOrder();
}

Task<> ResultsPanelWithChallenges::AppearAnimations()
{
    // Lowest priority first, and equal priorities keep the order of registration: A, B and C with
    // 2, 1 and 2 play as B, A, C.
    std::ranges::stable_sort(_appearAnimations, {}, [](const auto& animation) { return animation->AppearPriority(); });
    // Walks a copy, because the loop suspends at each co_await and a button registered meanwhile
    // could reallocate the list under it. Such a button joins at the next opening.
    for (const auto& animation : std::vector(_appearAnimations))
    {
        co_await animation->ResultsAppearAnimation();
        // Turns milliseconds into seconds, 250 into 0.25. Dividing by 1000.0 keeps the fraction
        // even for a whole number.
        co_await Delay(animation->MillisecondsDelayAfterAppear() / 1000.0);
    }
}

// Despite the name, these run one after another, each awaited before the next begins.
Task<> ResultsPanelWithChallenges::AsynchronousAnimations()
{
    std::ranges::stable_sort(_asynchronousAnimButtonsHome, {},
                             [](const auto& animation) { return animation->AsynchronousPriority(); });
    for (const auto& animation : std::vector(_asynchronousAnimButtonsHome))
        co_await animation->AnimateAsynchronous();
}

// Gathers the tasks and waits for them as a group, so the step lasts as long as its slowest
// button: 0.5 and 0.8 seconds take 0.8, not 1.3. The loop itself never suspends, so it needs no
// copy of the list.
Task<> ResultsPanelWithChallenges::SynchronousAnimations()
{
    std::vector<Task<>> running;
    for (const auto& animation : _synchronousAnimButtonsHome)
        running.push_back(animation->AnimateSynchronous());
    return WhenAll(running);
}

Task<> ResultsPanelWithChallenges::AutoRewardAnimations()
{
    for (const auto& animation : std::vector(_autoRewardAnimations))
        co_await animation->AutoAnimateReward();
    // Null as long as no weekly button has been registered.
    if (!_weeklyChallengeHomeBanner)
        co_return;
    const auto reward = co_await _weeklyChallengeHomeBanner->WeeklyAnimation(false);
    // The weekly animation may bring no reward, or one without contents; neither starts a flight.
    if (reward && !reward->rewardContents.empty())
        co_await OnReceiveRewardAnimation({*reward});
}

// Locks the play button and all input while the rewards fly, so that the player cannot leave in
// the middle of it.
Task<> ResultsPanelWithChallenges::OnReceiveRewardAnimation(RewardList rewards)
{
    _ui.playButton->SetInteractable(false);
    DuriRadiDurozavEventsManager::Get()->OnDisableInput();
    co_await _ui.flights.Fly(std::move(rewards));
    DuriRadiDurozavEventsManager::Get()->OnEnableInput();
    // During the opening this evaluates to false, so the button stays locked after the flight;
    // later it is unlocked again.
    _ui.playButton->SetInteractable(!_isOpening);
}

// While it is open.

void ResultsPanelWithChallenges::OnCoinsChanged(int value)
{
    _ui.coinsText->SetText(ToText(value));
}

void ResultsPanelWithChallenges::RefreshCoins()
{
    OnCoinsChanged(DataManager::Get()->GetInventoryAmountOf(ConstantsDEZ::COINS_KEY));
}

void ResultsPanelWithChallenges::OnUnlimitedStreakChanged(bool active)
{
    // Only the end of the streak matters here; a start leaves the play button as it is.
    if (!active)
        _ui.playButton->HideCrown();
}

void ResultsPanelWithChallenges::ShowPopupsIfIdle()
{
    // The opening sequence runs PopupsOrder itself, so a clock event during it is dropped rather
    // than queued.
    if (IsOpen() && !_isOpening)
        PopupsOrder().Forget();
}

// Closing.

void ResultsPanelWithChallenges::OnLevelOpening()
{
    // Stops the opening first, so that its remaining steps do not act on a panel that is being
    // closed. This happens even if the panel is not shown.
    StopShow();
    if (IsShown())
        DisablePanel({}, true);
}

// For leaving towards a level, so the close callback given to Show is not called. With
// fromExternalEvent no button handler has hidden the ad, and it is done here.
void ResultsPanelWithChallenges::DisablePanel(Callback callback, bool fromExternalEvent)
{
    if (fromExternalEvent)
        MrecHelper::Hide();
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _resultsFooterBan);
    HidePanel([this, callback = std::move(callback)] {
        RefreshCoins();
        // OnLevelOpening passes an empty callback, which must not be called.
        if (callback)
            callback();
    });
}

// The close callback given to Show runs before hiding starts, while the callback passed here goes
// to HidePanel. An empty _resultsPanelClose is skipped.
void ResultsPanelWithChallenges::ReturnToHome(Callback callback)
{
    AdVisibilityBanManager::RemoveBan(ZQAdType::Banner, _resultsFooterBan);
    if (_resultsPanelClose)
        _resultsPanelClose();
    HidePanel(std::move(callback));
}

Task<> ResultsPanelWithChallenges::DebugRunAppearSequence()
{
    HidePanel();
    co_await Delay(0.5);
    // Both arguments are copied into Show's parameters, so Show can move them back into the same
    // members without losing them.
    Show(_currentLevelRuntimeData, _resultsPanelClose);
}

// The challenges' buttons.

Ref<SceneObject> ResultsPanelWithChallenges::ParentFor(Placement placement) const
{
    if (placement == Placement::Chest)
        return _ui.chestContainer;
    if (placement == Placement::Weekly)
        return _ui.weeklyContainer;
    const auto& columns = ResultsButtonScreenManager();
    // Any placement that is not chest, weekly or left ends up in the right column, including one
    // added to the enum later.
    return (placement == Placement::Left ? columns->LeftSide() : columns->RightSide())->Owner();
}

// One button can land in several lists, since each interface is tested on its own. The exception
// is the first pair below.
void ResultsPanelWithChallenges::RegisterButton(const Ref<Component>& button, Placement placement)
{
    button->Owner()->SetLocalScale(ButtonsScale);
    if (placement == Placement::Weekly)
        _weeklyChallengeHomeBanner = button.As<WeeklyChallengeHomeButton>();
    // A button with both interfaces joins only the synchronous list, so its progress is not
    // animated twice.
    if (const auto together = button.As<IHomeSynchronousAnimation>())
        _synchronousAnimButtonsHome.push_back(together);
    else if (const auto alone = button.As<IHomeAsynchronousAnimation>())
        _asynchronousAnimButtonsHome.push_back(alone);
    if (const auto listener = button.As<IPanelStateListener>())
        _panelStateListeners.push_back(listener);
    if (const auto reward = button.As<IHomeAutoRewardAnimation>())
        _autoRewardAnimations.push_back(reward);
    if (const auto entrance = button.As<IResultsAppearAnimation>())
        _appearAnimations.push_back(entrance);
    if (const auto showButton = button.As<ChallengeShowButton>())
        ResultsButtonScreenManager()->PopulateRightAndLeftSide(showButton, placement);
}

}
