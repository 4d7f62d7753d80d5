/*
 * Works out whether the wheel is open today, starts the day's counts over, and brings the panel
 * and both buttons up to date. A day change, a regained focus and the development reset all lead
 * to UpdateDateData, which picks the open window and then starts UpdateEventData. That routine
 * waits for the panel before it touches the record. The flag _dayChanged links the two: it may be
 * raised at several points, and is taken down where the panel is rebuilt. The counts themselves
 * live in the data manager's record.
 */
#include "events/fortune_wheel/fortune_wheel_controller.h"

#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/fortune_wheel/fortune_wheel_home_button.h"
#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "events/fortune_wheel/fortune_wheel_view_main.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "runtime/format.h"

namespace Tumbletile
{

Ref<FortuneWheelController> FortuneWheelController::Get()
{
    return FindOnce<FortuneWheelController>();
}

void FortuneWheelController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> FortuneWheelController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().fortuneWheelProperties.As<FortuneWheelProperties>();
}

const FortuneWheelProperties& FortuneWheelController::GetCastProperties() const
{
    return CastProperties<FortuneWheelProperties>("Fortune Wheel Properties is null");
}

FortuneWheelDataManager& FortuneWheelController::Record() const
{
    return DataManagerAs<FortuneWheelDataManager>();
}

FortuneWheelViewMain& FortuneWheelController::MainPanel() const
{
    return *GetMainPanel().As<FortuneWheelViewMain>();
}

// The day.

void FortuneWheelController::OnDayChanged(const DateTime&)
{
    // Raised before the update, so that the routine started there finds it. While the event is
    // disabled no routine starts, and the flag stays up until a later pass.
    _dayChanged = true;
    UpdateDateData();
}

void FortuneWheelController::UpdateDateData()
{
    // The buttons go first, so that a disabled event or a day without an open window leaves them
    // off; an open window brings them back below.
    DisableButtonsOnScreen();
    const FortuneWheelProperties& properties = GetCastProperties();
    if (!properties.isEnabled)
        return;

    const DateTime now = GetAppTime().CurrentDateTime();
    for (const DateHandler& handler : properties.dateSettings)
    {
        // Its weeks run from Sunday to Saturday.
        const ChallengeWindow window = handler.WindowInWeekFrom(DayOfWeek::Sunday, now);
        // Written before the window is tested: with none open, these fields describe the last
        // handler of the list. The first open window ends the loop.
        _eventStartDate = window.activation.Date();
        _activationTime = window.activation;
        _minimumStartHours = window.minimumStartHours;
        if (!window.IsOpenFromMidnight(now))
            continue;

        Debug::Log(Format("setting new endtime {0} for {1}", window.end, GetChallengeName()));
        // Compares dates, not times, so this runs once a day: with the 3rd stored, 09:00 on the
        // 4th enters, and noon on the 4th does not. A clock set back does not enter either.
        if (now.Date() > DateTime(Record().GetLastTimeShown()).Date())
        {
            GetDataManager()->SetFirstTimeShowing(true);
            Record().SetLastTimeShown(now.Date().Ticks());
            _dayChanged = true;
        }
        EnableButtonsOnScreen(false);
        SetNewEndTime(window.end);
        break;
    }
    // Reached with or without an open window, so the counts start over even on a day when the
    // wheel is closed.
    _dateDataUpdated = true;
    StartRoutine(UpdateEventData());
}

Task<> FortuneWheelController::UpdateEventData()
{
    // The date and the counts are read after this wait, since both may change during it.
    co_await MainPanel().WaitForUpdates();
    FortuneWheelDataManager& record = Record();
    const DateTime now = GetAppTime().CurrentDateTime();
    // Holds on each pass until the day's first spin, not just on the first pass. The check inside
    // keeps those repeats from rebuilding a panel whose counts are zero already.
    if (now.Date() > DateTime(record.GetLastTimeTokenCollected()).Date())
    {
        // The slots' rewards start over with their counts, also on a day that was shown already, as is one whose
        // stored day shown no clock could have written: the panel built them from the counts, and pays what it shows.
        if (record.GetCurrentSpin() > 0 || record.AnyRewardCollected())
            _dayChanged = true;
        // Clearing changes the record in memory only; SetCurrentSpin after it saves both. In the
        // other order the old counts would stay in storage until the next save.
        record.ResetRewardsNoOfTimesCollected();
        record.SetCurrentSpin(0);
    }
    // Takes back the buttons that an open window enabled in UpdateDateData.
    if (!IsUnlocked())
        DisableButtonsOnScreen();

    const int chest = GetCastProperties().GetChestIndex();
    MainPanel().SetCurrentSpinAndChestCollected(record.GetCurrentSpin(), record.NoOfTimesRewardCollected(chest) > 0);
    MainPanel().ShowNextFreeSpinTime(HasAvailableSpins());
    // Read and lowered in one step: when several routines were waiting, the first one through
    // rebuilds the panel.
    if (std::exchange(_dayChanged, false))
        MainPanel().Reset();
    UpdateButtonsView();
}

void FortuneWheelController::DevelopmentReset()
{
    // Needed here because the counts are cleared below, so UpdateEventData would find none that
    // call for a rebuild.
    _dayChanged = true;
    Record().SetCurrentSpin(0);
    Record().ResetRewardsNoOfTimesCollected();
    Record().SetLastTimeTokenCollected(0);
    GetDataManager()->SetFirstTimeShowing(true);
    UpdateDateData();
    CloseMainPanel(false);
}

// Spins.

bool FortuneWheelController::HasAvailableFreeSpins() const
{
    return Record().GetCurrentSpin() < GetCastProperties().configuration.freeSpinsPerDay;
}

// With 1 free spin and 5 in all, a count of 0 has a free spin, 1 to 4 have a spin but no free one,
// and 5 has none.
bool FortuneWheelController::HasAvailableSpins() const
{
    return Record().GetCurrentSpin() < GetCastProperties().configuration.maxSpinsPerDay;
}

void FortuneWheelController::SetCurrentSpin(int spin)
{
    Record().SetCurrentSpin(spin);
    UpdateButtonsView();
}

void FortuneWheelController::SetFirstTimeShowing(bool firstTime)
{
    if (GetDataManager()->GetFirstTimeShowing() != firstTime)
        GetDataManager()->SetFirstTimeShowing(firstTime);
}

void FortuneWheelController::CacheReceivedRewards(RewardList receivedRewards)
{
    // Hands on the cache merged with the new rewards, not the new ones alone.
    BaseChallengeController::CacheReceivedRewards(
        InventoryManager::GroupTwoBaseRewardsLists(GetRewardsReceivedCache(), receivedRewards));
}

// Views.

Ref<IPopup> FortuneWheelController::HandlePopupToShow()
{
    Debug::Log("will now ask " + GetChallengeName() + " for popup");
    if (!CanActivatorBeShown())
        return nullptr;
    EnableButtonsOnScreen(false);
    Debug::Log("will now show activator of " + GetChallengeName());
    return GetMainPanel();
}

void FortuneWheelController::UpdateButtonsView() const
{
    // Either button may be absent. The mark follows the free spins, so it goes out while video
    // spins are still left.
    for (const auto& button : {HomeButton(), ResultsButton()})
    {
        if (button)
            button->UpdateView(HasAvailableFreeSpins());
    }
}

Ref<FortuneWheelHomeButton> FortuneWheelController::HomeButton() const
{
    return GetChallengeHomeButton().As<FortuneWheelHomeButton>();
}

Ref<FortuneWheelHomeButton> FortuneWheelController::ResultsButton() const
{
    return GetChallengeResultsButton().As<FortuneWheelHomeButton>();
}

}
