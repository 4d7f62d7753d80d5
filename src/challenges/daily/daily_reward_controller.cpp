/*
 * Runs the daily reward as a challenge: it finds the open window, judges whether today's gift is
 * still due, and offers the panel and buttons. `UpdateDateData` settles the window and then starts
 * `UpdateEventData`, which corrects the streak and the claimed flag before the machine redraws.
 * The machine performs the claims and reports back here with gifts and with missing videos. A
 * missing video starts a search that polls until one is available and then refreshes the view. The
 * record is shared by these steps, so their order matters.
 */
#include "challenges/daily/daily_reward_controller.h"

#include "ads/helper/rewarded_video_manager.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/daily/a_daily_reward_machine.h"
#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/daily/daily_reward_dev_menu.h"
#include "challenges/daily/daily_reward_properties.h"
#include "challenges/daily/daily_reward_video_not_found_controller.h"
#include "challenges/daily/daily_rewards_button.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "runtime/call_if_set.h"
#include "runtime/format.h"

namespace Tumbletile
{

namespace
{

constexpr double SecondsBetweenSearches = 1;

}

Ref<DailyRewardController> DailyRewardController::Get()
{
    return FindOnce<DailyRewardController>();
}

// The base is built before the members, so it can still read the panels from `wiring.machine`
// before that reference is moved into `_machine`.
DailyRewardController::DailyRewardController(Wiring wiring)
    : BaseChallengeController({
          .challengeDataManager = wiring.dataManager,
          .challengeActivatorPanel = wiring.machine->ActivatorPanel(),
          .challengeMainPanel = wiring.machine->MainPanel(),
          .challengeEndedPanel = wiring.machine->EndedPanel(),
          .devMenu = wiring.machine->DevMenu().As<ChallengeDevMenu>(),
      }),
      _machine(std::move(wiring.machine)),
      _notFoundPopupController(std::move(wiring.notFoundPopupController))
{
}

void DailyRewardController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    if (Initialised())
        return;
    // The machine receives this controller before the base starts, as its helpers dereference it.
    // It gets copies of the managers, which are moved away only in the next call.
    _machine->Initialize(this, home, results, [this](std::function<void()> found) { OnNoRewarded(std::move(found)); });
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    if (_notFoundPopupController)
    {
        _notFoundPopupController->Hide();
        _notFoundPopupController->Owner()->SetAsLastSibling();
    }
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> DailyRewardController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().dailyProperties.As<DailyRewardProperties>();
}

const DailyRewardProperties& DailyRewardController::GetCastProperties() const
{
    // The cast gives null for settings of another type as well as for none, and both end in the
    // exception.
    const auto properties = GetProperties().As<DailyRewardProperties>();
    if (!properties)
        throw Exception("Daily Rewards properties is null");
    return *properties;
}

// Requires that the data manager given to the constructor is a `DailyRewardDataManager`.
DailyRewardDataManager& DailyRewardController::Record() const
{
    return *GetDataManager().As<DailyRewardDataManager>();
}

// The day.

void DailyRewardController::UpdateDateData()
{
    // Buttons start disabled and come back only if a window is open. The first open one in the
    // list wins, and later entries are not looked at.
    DisableButtonsOnScreen();
    const DateTime now = GetAppTime().CurrentDateTime();
    for (const DateHandler& entry : GetCastProperties().dateSettings)
    {
        const ChallengeWindow window = entry.WindowInWeekFrom(DayOfWeek::Sunday, now);
        if (!window.IsOpenFromMidnight(now))
            continue;
        Debug::Log(Format("setting new endtime {0} for {1}", window.end, GetChallengeName()));
        DailyRewardDataManager& record = Record();
        // With 5 May stored, entering on 6 May stores the new day and marks a first showing;
        // entering again on 6 May changes nothing. Going back to 3 May stores that day, so 4 May
        // counts as new again.
        const DateTime shown = DateTime(record.GetLastTimeShown()).Date();
        if (now.Date() > shown)
        {
            record.SetLastTimeShown(now.Date().Ticks());
            record.SetFirstTimeShowing(true);
        }
        // A clock set back, by the device or the game-clock overlay, enters the window on an earlier day, which is then
        // the last day entered: otherwise the popup would wait for the date reached ahead, and skip the next new day.
        else if (now.Date() < shown)
            record.SetLastTimeShown(now.Date().Ticks());
        EnableButtonsOnScreen(false);
        SetPeriod(window);
        break;
    }
    _dateDataUpdated = true;
    StartRoutine(UpdateEventData());
}

Task<> DailyRewardController::UpdateEventData()
{
    // A claim still under way could change the streak and the last claim's day, so both are read
    // after it ends.
    co_await _machine->WaitForUpdates();
    DailyRewardDataManager& record = Record();
    const DateTime today = GetAppTime().CurrentDateTime().Date();
    const DateTime lastDay = DateTime(record.GetLastTimeTokenCollected()).Date();
    // With a streak running and the last claim on 5 May, 6 May keeps the streak and opens the
    // gift, while 7 May has missed a day and resets the streak to zero. A streak of zero opens the
    // gift whatever the stored day is.
    if (record.GetCurrentDailyRewardStreak() == 0)
        record.SetRewardClaimedToday(false);
    else if (today > lastDay.AddDays(1))
    {
        record.SetCurrentDailyRewardStreak(0);
        record.SetRewardClaimedToday(false);
    }
    else if (today > lastDay)
        record.SetRewardClaimedToday(false);
    // The same day, or a clock set back. A day whose rows are only partly claimed stays open for the rest.
    else if (!_machine->IsDayPartlyClaimed())
        record.SetRewardClaimedToday(true);

    // `UpdateDateData` enables the buttons without asking whether the challenge is unlocked, so a
    // locked one is disabled again here.
    if (!IsUnlocked())
        DisableButtonsOnScreen();
    _machine->UpdateView();
}

// The popups.

int DailyRewardController::Priority() const
{
    if (Prefs::GetInt(DailyFirstForceKey) == 0)
        return 0;
    return BaseChallengeController::Priority();
}

Ref<IPopup> DailyRewardController::HandlePopupToShow()
{
    Debug::Log("HandlePopupToShow " + GetChallengeName());
    if (!CanActivatorBeShown())
        return nullptr;
    EnableButtonsOnScreen(true);
    Debug::Log(GetChallengeName() + " will show its main panel");
    return GetMainPanel();
}

// A search still running is stopped without reaching its end, so this tap opens the panel and does
// not start the waiting video action.
void DailyRewardController::OnShowButtonClick()
{
    if (RewardedVideoManager::IsRewardedAvailable())
    {
        SetButtonsSearching(false);
        _rewardedCheckRoutine.Stop();
    }
    ShowMainPanel();
}

// Merges the new gifts with those cached so far, so several claims are passed to the base as one
// grouped list.
void DailyRewardController::CacheReceivedRewards(RewardList receivedRewards)
{
    BaseChallengeController::CacheReceivedRewards(
        InventoryManager::GroupTwoBaseRewardsLists(GetRewardsReceivedCache(), receivedRewards));
}

void DailyRewardController::DevelopmentReset()
{
    Record().SetCurrentDailyRewardStreak(0);
    Record().SetRewardClaimedToday(false);
    _machine->Reset();
    _machine->UpdateView();
    CloseMainPanel(false);
}

// Looking for a video.

void DailyRewardController::OnNoRewarded(std::function<void()> onRewardedVideoFoundAction)
{
    // The newest request replaces the earlier action, and the old search is stopped so that two
    // never poll side by side.
    _onRewardedVideoFoundAction = std::move(onRewardedVideoFoundAction);
    _rewardedCheckRoutine.Stop();
    _rewardedCheckRoutine = StartRoutine(CheckRewardedAvailability());
    SetButtonsSearching(true);
    if (_notFoundPopupController)
        _notFoundPopupController->Show();
}

Task<> DailyRewardController::CheckRewardedAvailability()
{
    // Checks once before the first delay, so a video that is already there is found without
    // waiting.
    while (!RewardedVideoManager::IsRewardedAvailable())
        co_await Delay(SecondsBetweenSearches);
    // If the player has closed the popup, or there is none, the video does not start by itself and
    // just the buttons and view are refreshed.
    if (_notFoundPopupController && _notFoundPopupController->IsPopupOpen())
    {
        _notFoundPopupController->Hide();
        // The player is still waiting: the video starts without another tap.
        CallIfSet(std::exchange(_onRewardedVideoFoundAction, {}));
    }
    if (_notFoundPopupController)
        _notFoundPopupController->Hide();
    SetButtonsSearching(false);
    _machine->UpdateView();
}

// The buttons.

Ref<DailyRewardsButton> DailyRewardController::HomeButton() const
{
    return GetChallengeHomeButton().As<DailyRewardsButton>();
}

Ref<DailyRewardsButton> DailyRewardController::ResultsButton() const
{
    return GetChallengeResultsButton().As<DailyRewardsButton>();
}

void DailyRewardController::UpdateButtonsView(int todayDayNumber) const
{
    // Either button may be missing and is then skipped.
    for (const auto& button : {HomeButton(), ResultsButton()})
    {
        if (button)
            button->UpdateView(todayDayNumber);
    }
}

void DailyRewardController::SetButtonsSearching(bool searching) const
{
    for (const auto& button : {HomeButton(), ResultsButton()})
    {
        if (button)
            button->SetSearching(searching);
    }
}

}
