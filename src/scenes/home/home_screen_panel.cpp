/*
 * Runs the home screen: it creates the play button and the progress indicator, keeps track of the
 * challenges' buttons, and plays the opening sequence. Once the user's progression has loaded,
 * EnablePanel brings the views up to date and shows the panel, whose callback starts the sequence
 * through TryDispatchFirst. DispatchIfIdle asks for the same sequence later, and the request waits
 * in _dispatchOwed until the play button is uncovered. Both ways meet in DispatchAfterShowPanel,
 * which lets one sequence run at a time.
 */
#include "scenes/home/home_screen_panel.h"

#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_show_button.h"
#include "challenges/weekly/weekly_challenge_home_button.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_theme.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/wisdom/home_progress_indicator.h"
#include "metagame/wisdom/wisdom_controller.h"
#include "scenes/footer/footer_controller.h"
#include "scenes/home/top_hud_panel.h"
#include "scenes/interfaces/home_animations.h"
#include "scenes/play_button/a_play_button.h"
#include "ui_toolkit/panels/panel_state_listener.h"

namespace Tumbletile
{
namespace
{

constexpr RewardsScreenOrigin Origin = RewardsScreenOrigin::Home;
constexpr Color ThemelessColor = Color::Hex(0x2B2B41);

}

void HomeScreenPanel::OnCreate()
{
    PanelWithBackground::OnCreate();

    // Only the canvas closes: the pages and the challenges' buttons go on working during a level.
    _container->SetActive(true);
}

void HomeScreenPanel::Initialize()
{
    _ui.topHudPanel->Initialize();
    _ui.footerController->Initialize(GameFeatures::BottomNavigationEnabled());

    const TemplateFactory& templates = GameConfiguration::Get().templates;
    // The play button and the progress indicator share the weekly challenge's parent.
    const auto parent = ParentFor(ChallengeHomeButtonPlacement::Weekly);
    _homePlayButton = Instantiate(templates.homePlayButtonTemplate, parent);
    _homePlayButton->Initialize([] { DataManager::Get()->OpenLevel(false); });
    // The manager is given the play button here, so the button has to be created first. The event
    // handlers below lead to code that uses it as well.
    _ui.homeButtonScreenManager->Initialize(_homePlayButton);
    _homeProgressIndicator = Instantiate(templates.homeProgressIndicatorTemplate, parent);
    _homeProgressIndicator->Initialize();

    _ui.flights.Register(_homePlayButton->RewardAnimationParticles());

    const auto events = DuriRadiDurozavEventsManager::Get();
    events->OnLevelOpeningEvent.Add(this, &HomeScreenPanel::OnLevelOpening);
    // Works once: the handler removes itself, so a later load does not open the panel again. The
    // subscription to level openings stays.
    events->OnUserProgressionLoaded.Add(this, [this, events] {
        events->OnUserProgressionLoaded.RemoveAll(this);
        EnablePanel();
    });
}

// Lives, listeners and level views are all brought up to date before ShowPanel, so the panel does
// not open on old values.
void HomeScreenPanel::EnablePanel()
{
    _ui.topHudPanel->UpdateLives();
    for (const auto& listener : _panelStateListeners)
        listener->BeforeShowPanel();
    UpdateViewsWithLevelInformation();
    // Reset before the panel starts to show, so that only a level that opens during this showing
    // holds back the sequence.
    _levelHasOpened = false;
    ShowPanel(DefaultDuration, true, [this] {
        // A level that opens by itself cuts the opening short, and no popup is to cover it.
        if (!_levelHasOpened)
            TryDispatchFirst().Forget();
    });
}

void HomeScreenPanel::OnLevelOpening()
{
    _panelIsEnabled = false;
    // Set before the panel is hidden, so that the callback from EnablePanel finds it whenever it
    // runs.
    _levelHasOpened = true;
    HidePanel();
}

void HomeScreenPanel::UpdateViewsWithLevelInformation()
{
    const auto hub = DataManager::Get();
    _homePlayButton->SetupBeforeShow();
    // The indicator counts wisdom points where that feature is on, and the global level index
    // elsewhere.
    _homeProgressIndicator->SetProgress(GameFeatures::WisdomFeature() ? WisdomController::Instance().WisdomPoints()
                                                                      : hub->GlobalLevelIndex());
    ShowTheme(hub->GetLevelInformationForCurrentLevel().levelTheme);
}

void HomeScreenPanel::ShowTheme(const Ref<ILevelTheme>& theme) const
{
    // White leaves the picture's own colours as they are, while the dark colour stands in where
    // there is no theme.
    _ui.themedBackground->SetColor(theme ? Color::White() : ThemelessColor);
    if (!theme)
        return;
    const Sprite picture = theme->BackgroundTexture();
    _ui.themedBackground->SetSprite(picture);
    // The ratio is width over height, and an empty sprite has no size to take it from.
    if (picture)
        _ui.themedBackgroundAspectRatioFitter->SetRatio(picture.Size().x / picture.Size().y);
}

void HomeScreenPanel::UpdateTopHudCoinsAndLives()
{
    // Runs the same Initialize as at the start, so the top panel's Initialize has to bear repeated
    // calls.
    _ui.topHudPanel->Initialize();
}

void HomeScreenPanel::OnClickMoreLivesPopup()
{
    _ui.topHudPanel->OnClickMoreLivesPopup();
}

// The opening sequence.

Task<> HomeScreenPanel::TryDispatchFirst()
{
    co_await DispatchAfterShowPanel();
    _panelIsEnabled = true;
}

// A request counts only while the screen is idle. It is tried at once, and if something covers the
// play button, OnUpdate tries again each frame. Several requests before the start merge into one,
// as the flag only says that a sequence is owed.
void HomeScreenPanel::DispatchIfIdle()
{
    if (IsIdle())
        _dispatchOwed = true;
    DispatchOwedWhenUncovered();
}

void HomeScreenPanel::OnUpdate()
{
    if (_dispatchOwed)
        DispatchOwedWhenUncovered();
}

// The popups of a new day wait until the player is back on the bare home screen: they would open out of context
// over a window, a popup or another page that the player opened, or under it. A level that opens meanwhile, or a
// sequence that starts anyway, plays them in its own turn.
void HomeScreenPanel::DispatchOwedWhenUncovered()
{
    if (!_dispatchOwed)
        return;
    if (!IsIdle())
        _dispatchOwed = false;
    else if (_homePlayButton->IsUncovered())
    {
        // Cleared before the start, so that the next update does not ask for the sequence a second
        // time.
        _dispatchOwed = false;
        DispatchAfterShowPanel().Forget();
    }
}

Task<> HomeScreenPanel::DispatchAfterShowPanel()
{
    // Tests and sets the flag in one step. A caller that comes while a sequence runs returns at
    // once and does not wait for it.
    if (std::exchange(_dispatchStarted, true))
        co_return;
    // A failed step must not skip the two lines after the handler: input would stay off, and the
    // flag would turn away every later sequence.
    try
    {
        co_await PlayAfterShowSteps();
    }
    catch (const std::exception& error)
    {
        Debug::LogHandledException(HandledException(error, "The home screen's opening sequence failed"));
    }
    SetInputEnabled(true);
    _dispatchStarted = false;
}

// The steps run strictly one after another, with input off from the start. The caller switches it
// on again, even if a step throws.
Task<> HomeScreenPanel::PlayAfterShowSteps()
{
    const auto events = DuriRadiDurozavEventsManager::Get();
    _ui.homeButtonScreenManager->RefreshSideViews();
    SetInputEnabled(false);

    co_await PlayWeeklyAnimation();
    co_await PlaySynchronousAnimations();
    co_await PopupManager::Instance().InitialisePopupOrder(false, Origin);
    // Loops over a copy, because other code can run during each wait, and a button registered then
    // would grow the list and invalidate the loop's iterators.
    for (const auto& button : std::vector(_autoRewardAnimations))
    {
        co_await button->AutoAnimateReward();
        // A reward's flight ends by switching the input on.
        events->OnDisableInput();
    }

    co_await _homePlayButton->AnimationAfterShow();
    const auto streakTutorial = DataManager::Get()->GetWinningStreakController().StreakInfoTutorialStep();
    // Queued ahead of the second popup pass below, not after it.
    if (streakTutorial && streakTutorial->isTutorialStepRunning)
        events->AddWinningStreakActivationPopupToQueue();
    co_await PopupManager::Instance().InitialisePopupOrder(true, Origin);
}

Task<> HomeScreenPanel::PlayWeeklyAnimation()
{
    if (!_weeklyChallengeHomeBanner)
        co_return;
    const auto reward = co_await _weeklyChallengeHomeBanner->WeeklyAnimation(true);
    // The animation may bring no reward, or one without contents, and then nothing flies.
    if (reward && !reward->rewardContents.empty())
        co_await OnReceiveRewardAnimation({*reward}, true);
}

Task<> HomeScreenPanel::PlaySynchronousAnimations()
{
    std::vector<Task<>> animations;
    // The tasks are gathered first and awaited together, unlike the automatic rewards, which take
    // turns.
    for (const auto& button : _concurrentAnimButtonsHome)
        animations.push_back(button->AnimateSynchronous());
    return WhenAll(animations);
}

// The play button has its own switch besides the general input events, and the two are kept in
// step here.
void HomeScreenPanel::SetInputEnabled(bool enabled) const
{
    _homePlayButton->SetInteractable(enabled);
    if (enabled)
        DuriRadiDurozavEventsManager::Get()->OnEnableInput();
    else
        DuriRadiDurozavEventsManager::Get()->OnDisableInput();
}

// The rewards are taken by value, so they belong to the coroutine while it waits. With handleInput
// false, the input is left to the caller.
Task<> HomeScreenPanel::OnReceiveRewardAnimation(RewardList rewardsEarned, bool handleInput)
{
    if (handleInput)
        SetInputEnabled(false);
    co_await _ui.flights.Fly(std::move(rewardsEarned));
    if (handleInput)
        SetInputEnabled(true);
}

// The challenges' buttons.

Ref<SceneObject> HomeScreenPanel::ParentFor(ChallengeHomeButtonPlacement placement) const
{
    const ButtonScreenManager& places = *_ui.homeButtonScreenManager;
    if (placement == ChallengeHomeButtonPlacement::Weekly)
        return places.WeeklyParent()->Owner();
    // Weekly is already dealt with, so whatever is not Right goes to the left.
    return (placement == ChallengeHomeButtonPlacement::Right ? places.RightSide() : places.LeftSide())->Owner();
}

// Each cast is tried on its own, so one button can join several lists. A listener has to be
// registered before EnablePanel to hear of that opening. Nothing here looks for duplicates: a
// button registered twice would be animated twice. A second weekly button takes the first one's
// place as the banner.
void HomeScreenPanel::RegisterButton(const Ref<Component>& button, ChallengeHomeButtonPlacement placement)
{
    if (placement == ChallengeHomeButtonPlacement::Weekly)
        _weeklyChallengeHomeBanner = button.As<WeeklyChallengeHomeButton>();
    if (const auto animation = button.As<IHomeSynchronousAnimation>())
        _concurrentAnimButtonsHome.push_back(animation);
    if (const auto listener = button.As<IPanelStateListener>())
        _panelStateListeners.push_back(listener);
    if (const auto reward = button.As<IHomeAutoRewardAnimation>())
        _autoRewardAnimations.push_back(reward);
    // Only challenge show buttons are handed to the manager for a place at the sides.
    if (const auto showButton = button.As<ChallengeShowButton>())
        _ui.homeButtonScreenManager->PopulateRightAndLeftSide(showButton, placement);
}

}
