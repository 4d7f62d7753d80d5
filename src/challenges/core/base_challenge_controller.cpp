/*
 * Carries the state that challenges have in common: whether one may show, when its period ends,
 * and which buttons and panels it has. Initialise runs once, reads the stored end, builds the
 * views and asks for the dates; SetPeriod or SetPeriodFromMidnight fills in the period and raises
 * `_dateDataUpdated`. Until both have happened, the challenge counts as neither enabled nor ended.
 * IsActive and CanActivatorBeShown rest on IsEnabled, while CanEndedBeShown tests for itself. The
 * end time is held twice, in `_endOfEventTime` and in the data manager's record.
 */
#include "challenges/core/base_challenge_controller.h"

#include "challenges/core/base_challenge_properties.h"
#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_data_manager.h"
#include "challenges/core/challenge_dev_menu.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/core/challenge_show_button.h"
#include "challenges/core/time_left_text.h"
#include "debug/test_device/test_device.h"
#include "foundation/events/game_event_listener.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/stored_end.h"
#include "metagame/config/dez_configs_updater.h"
#include "metagame/hub/data_manager.h"
#include "metagame/segmentation/player_categorization.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/format.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/results/a_results_panel.h"

#include <algorithm>
#include <array>

namespace Tumbletile
{

namespace
{

// Each of the three may be null, so code that walks the array has to test them.
std::array<Ref<ChallengePanel>, 3> PanelsOf(const BaseChallengeController& challenge)
{
    return {challenge.GetMainPanel(), challenge.GetActivatorPanel(), challenge.GetEndedPanel()};
}

}

// Start-up.

void BaseChallengeController::Initialise(Ref<ButtonScreenManager> homeButtonScreenManager,
                                         Ref<ButtonScreenManager> resultsButtonScreenManager)
{
    // A second call returns here, so buttons and event handlers are not added twice.
    if (std::exchange(_initialised, true))
        return;
    // The data manager comes first, because the stored end is read from it.
    GetDataManager()->Initialise();
    _endOfEventTime = DateTime(GetDataManager()->GetEventEndTime());

    CreateButtons(homeButtonScreenManager, resultsButtonScreenManager);
    for (const auto& panel : PanelsOf(*this))
    {
        if (panel)
            panel->Initialise(this);
    }
    // The panels are given their challenge before they are closed. Closing is instant, so no
    // closing animation plays at the start.
    CloseAllPanels(true);
    UpdateDateData();
    if (_parts.devMenu)
        _parts.devMenu->Initialise(TestDevice::Instance().IsEnabled());

    SendMyselfToPopup();
    if (const auto updater = DEZConfigsUpdater::Instance())
        updater->OnRemoteConfigUpdated.Add(this, &BaseChallengeController::UpdateDateData);
    Listen(Owner(), GetAppTime().dayChangedTimeEvent, Ref(this), &BaseChallengeController::OnDayChanged);
}

// A challenge without a template gets no button, and the results button also needs a view that
// supports it. Either Ref may therefore stay empty, which the methods that use the buttons allow
// for.
void BaseChallengeController::CreateButtons(const Ref<ButtonScreenManager>& home,
                                            const Ref<ButtonScreenManager>& results)
{
    const BaseChallengeProperties& properties = *ConfiguredProperties();
    const auto view = DuriRadiDurozavView::Get();
    if (properties.homeButtonTemplate)
    {
        _homeButton = view->AddButtonToHome(properties.homeButtonTemplate, properties.homeButtonPlacement);
        _homeButton->Initialise(this, home, properties.homeButtonPriority);
    }
    if (properties.resultsButtonTemplate && view->ResultsSupportsChallengeButtons())
    {
        _resultsButton = view->AddButtonToResults(properties.resultsButtonTemplate, properties.resultsButtonPlacement);
        _resultsButton->Initialise(this, results, properties.resultsButtonPriority);
    }
}

void BaseChallengeController::OnApplicationFocus(bool hasFocus)
{
    // A change of focus before Initialise is ignored, as the record and the views are not set up
    // yet.
    if (!_initialised)
        return;
    hasFocus ? OnFocusGained() : OnFocusLost();
}

void BaseChallengeController::SendMyselfToPopup()
{
    Debug::Log(GetChallengeName() + " was just assigned to popup handler");
    IPopupHandler::SendMyselfToPopup();
}

int BaseChallengeController::Priority() const
{
    return DataManager::Get()->GetPlayerCategorization().GetChallengePriority(GetProperties()->challengeCategory);
}

Ref<BaseChallengeProperties> BaseChallengeController::ConfiguredProperties() const
{
    // Looked up on first use and kept, even though the method is const. A null result does not
    // count as kept, so the next call looks again.
    if (!_properties)
        _properties = GetPropertiesFromConfiguration();
    return _properties;
}

const std::string& BaseChallengeController::GetChallengeName() const
{
    return GetProperties()->challengeName;
}

AppTime& BaseChallengeController::GetAppTime()
{
    return *AppTime::Get();
}

// State.

bool BaseChallengeController::IsUnlocked() const
{
    // The minimum level itself is enough: with a minimum of 20, index 19 fails and 20 passes.
    return DataManager::Get()->GlobalLevelIndex() >= GetProperties()->minimumLevel;
}

bool BaseChallengeController::IsLocked() const
{
    // The class name in the call picks this level check even where a subclass has its own
    // IsUnlocked.
    return GetProperties()->showAsLockedUnderMinLevel && !BaseChallengeController::IsUnlocked();
}

bool BaseChallengeController::HasConnection() const
{
    return !GetProperties()->requireInternet || GetAppTime().OnlineTimeConnected();
}

// Gives the first reason that holds, in the order below, or an empty string when the challenge may
// show. The name, the time and the hours left are worked out before the first test, so the
// properties and the clock must be there even for a challenge that is not initialised.
std::string BaseChallengeController::WhyNotEnabled() const
{
    const std::string& name = GetChallengeName();
    const DateTime now = GetAppTime().CurrentDateTime();
    const double hoursLeft = TimeUntilEndOfEvent().TotalHours();
    if (!_initialised)
        return "challenge " + name + " not initialised so didnt show";
    if (!_dateDataUpdated)
        return "challenge " + name + " data not updated so didnt show";
    if (!GetProperties()->isEnabled)
        return "challenge " + name + " is disabled from RC so didnt show";
    if (!HasConnection())
        return "challenge " + name + " requires internet and we are not connected so didnt show";
    if (!IsEventPeriodActive())
        return "challenge " + name + " check active event period failed";
    if (now < _activationTime)
        return Format("now: {0} is not yet activation time:{1} so {2} didnt show", now, _activationTime, name);
    // The minimum holds only for a player who has not joined yet: with 5 hours left and a minimum
    // of 12, a newcomer is turned away and one who has joined plays on.
    if (hoursLeft < _minimumStartHours && GetDataManager()->GetFirstTimeShowing())
        return Format("only {0} hours left and the minimum is {1} so challenge {2} didnt show", hoursLeft,
                      _minimumStartHours, name);
    if (!IsUnlocked())
        return "current level is less than RC required level so challenge " + name + " didnt show";
    if (GetDataManager()->GetIsCompleted())
        return "current challenge " + name + " didnt show because its completed";
    return {};
}

bool BaseChallengeController::IsEnabled() const
{
    const std::string reason = WhyNotEnabled();
    if (!reason.empty())
        Debug::Log(reason);
    return reason.empty();
}

bool BaseChallengeController::IsActive() const
{
    if (!IsEnabled())
        return false;
    const bool hasJoined = !GetDataManager()->GetFirstTimeShowing();
    if (!hasJoined)
        Debug::Log("challenge " + GetChallengeName() + " hasn't been activated yet");
    return hasJoined;
}

// The counterpart of IsActive: for an enabled challenge one of the two is true and the other
// false, depending on whether the player has joined.
bool BaseChallengeController::CanActivatorBeShown() const
{
    if (!IsEnabled())
        return false;
    const bool isNew = GetDataManager()->GetFirstTimeShowing();
    if (!isNew)
        Debug::Log("challenge " + GetChallengeName() + " has already been activated");
    return isNew;
}

bool BaseChallengeController::CanEndedBeShown() const
{
    // IsEnabled cannot serve here, as it asks for an active period. The first two flags keep a
    // period that has not been set yet from passing for one that is over.
    return _initialised && _dateDataUpdated && !IsEventPeriodActive() && !GetDataManager()->GetIsCompleted();
}

void BaseChallengeController::OnComplete()
{
    GetDataManager()->SetIsCompleted(true);
}

// Time.

TimeSpan BaseChallengeController::TimeUntilEndOfEvent() const
{
    return StoredEnd::RealTimeUntil(_endOfEventTime);
}

// Changes the end in memory and in the record together. The record holds it as ticks, from which
// Initialise makes the DateTime again.
void BaseChallengeController::SetNewEndTime(DateTime newEnd)
{
    _endOfEventTime = newEnd;
    GetDataManager()->SetEventEndTime(newEnd.Ticks());
}

// Leaves the end alone unless the record reports it as damaged. Without a window the end becomes a
// default DateTime, the value SetPeriodFromMidnight also uses for a closed window.
void BaseChallengeController::MendDamagedEnd(std::optional<DateTime> windowEnd)
{
    if (!GetDataManager()->EventEndDamaged())
        return;
    Debug::Log(Format("{0} keeps its progress in the window that ends {1}", GetChallengeName(),
                      windowEnd.value_or(DateTime())));
    SetNewEndTime(windowEnd.value_or(DateTime()));
}

DateTime BaseChallengeController::EndOfDamagedRecordsWindow(const ChallengeWindow& window) const
{
    const std::optional<DateTime> lastLaunch = GetAppTime().CalendarOfLastLaunch();
    // A last launch before the window's first day means that the record comes from an earlier
    // time, so its end is put at that day. For a window from the 10th to the 13th, a launch on the
    // 8th gives the 10th; one on the 11th, or an unknown one, gives the 13th.
    return lastLaunch && *lastLaunch < window.day ? window.day : window.end;
}

// Takes the window and stores its end without asking whether it is open now, unlike
// SetPeriodFromMidnight.
void BaseChallengeController::SetPeriod(const ChallengeWindow& window)
{
    // Only the date is kept here; the hour stays in `_activationTime`.
    _eventStartDate = window.activation.Date();
    _activationTime = window.activation;
    _minimumStartHours = window.minimumStartHours;
    SetNewEndTime(window.end);
    _dateDataUpdated = true;
}

bool BaseChallengeController::SetPeriodFromMidnight(const ChallengeWindow& window, DateTime now)
{
    const bool isOpen = window.IsOpenNow(now);
    _eventStartDate = window.activation.Date();
    if (isOpen)
    {
        Debug::Log(Format("setting new endtime {0} for {1}", window.end, GetChallengeName()));
        SetNewEndTime(window.end);
    }
    else
    {
        // Only the end in memory is cleared. SetNewEndTime is not called, so the record keeps the
        // end it had.
        _endOfEventTime = DateTime();
    }
    _activationTime = window.activation;
    _minimumStartHours = window.minimumStartHours;
    // Raised for a closed window too, as the dates are then known, and CanEndedBeShown depends on
    // this flag.
    _dateDataUpdated = true;
    return isOpen;
}

std::string BaseChallengeController::ChangeTimeRemaining(TimeSpan time) const
{
    return HasConnection() ? TimeLeftText::TwoUnits(time) : TimeLeftText::Offline();
}

void BaseChallengeController::ShowTimeRemaining(TimeSpan remaining)
{
    // The connection goes in beside the time because the text depends on both: going offline can
    // change it while the time left still reads the same.
    if (_countdown.Turns(remaining, GetAppTime().OnlineTimeConnected() ? 1 : 0))
        _timeRemainingString = ChangeTimeRemaining(remaining);
}

// Views.

void BaseChallengeController::EnableButtonsOnScreen(bool ignoreRestrictions)
{
    for (const auto& button : {_homeButton, _resultsButton})
    {
        if (button)
            button->EnableOnScreen(ignoreRestrictions);
    }
}

void BaseChallengeController::DisableButtonsOnScreen()
{
    for (const auto& button : {_homeButton, _resultsButton})
    {
        if (button)
            button->DisableOnScreen(false);
    }
}

bool BaseChallengeController::IsVisible() const
{
    // One panel on show is enough, and missing ones are passed over.
    return std::ranges::any_of(PanelsOf(*this), [](const auto& panel) { return panel && panel->IsShowing(); });
}

// Stricter than IsVisible, as all three panels must exist too: a challenge without an ended panel
// gives false even while its main panel shows.
bool BaseChallengeController::IsOpenNow() const
{
    return GetActivatorPanel() && GetMainPanel() && GetEndedPanel() && IsVisible();
}

// Like the show and close methods that follow, this does nothing for a panel the challenge lacks,
// so callers need no test.
void BaseChallengeController::ShowActivatorPanel()
{
    if (GetActivatorPanel())
        GetActivatorPanel()->OnShow();
}

void BaseChallengeController::ShowMainPanel()
{
    if (GetMainPanel())
        GetMainPanel()->OnShow({});
}

void BaseChallengeController::ShowEndedPanel()
{
    if (GetEndedPanel())
        GetEndedPanel()->OnShow({});
}

void BaseChallengeController::CloseActivatorPanel(bool instant)
{
    if (GetActivatorPanel())
        GetActivatorPanel()->OnClose(instant);
}

void BaseChallengeController::CloseMainPanel(bool instant)
{
    if (GetMainPanel())
        GetMainPanel()->OnClose(instant, {});
}

void BaseChallengeController::CloseEndedPanel(bool instant)
{
    if (GetEndedPanel())
        GetEndedPanel()->OnClose(instant, {}, false);
}

// Does not ask which panel is showing, so each OnClose has to cope with one that is not open.
// Initialise relies on this, as it closes all of them before any was shown.
void BaseChallengeController::CloseAllPanels(bool instant)
{
    CloseActivatorPanel(instant);
    CloseMainPanel(instant);
    CloseEndedPanel(instant);
}

}
