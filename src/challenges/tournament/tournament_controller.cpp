/*
 * Matches the clock against the configured windows, keeps the stored record in step with the
 * window it finds, and decides whether the player sees live standings, owed results or no button.
 * UpdateDateData picks the window and settles the end time, UpdateEventData then sets the buttons,
 * and LoadTournamentSave has the machine load live or old data, or resets. Stars take another
 * path, from OnLevelWon through CollectStars to the machine. The record and the machine each hold
 * a star count, and the checks here for whether the player has scored read the machine's.
 */
#include "challenges/tournament/tournament_controller.h"

#include "analytics/api/challenge_events.h"
#include "analytics/api/dez_analytics_controller.h"
#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/tournament/show_tournament_button.h"
#include "challenges/tournament/tournament_data_manager.h"
#include "challenges/tournament/tournament_machine.h"
#include "challenges/tournament/tournament_properties.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"

namespace Tumbletile
{

namespace
{

void SendState(std::string state)
{
    // The text is moved into the callback, so it does not depend on this call's parameter still
    // existing when the callback runs.
    DEZAnalyticsController::SendEvent(
        [state = std::move(state)] { Analytics::SetChallengeState(TournamentController::STATE_KEY, state); });
}

}

Ref<TournamentController> TournamentController::Get()
{
    return FindOnce<TournamentController>();
}

TournamentController::TournamentController(Wiring wiring)
    : BaseChallengeController(std::move(wiring.challenge)), _tournamentMachine(std::move(wiring.tournamentMachine))
{
}

void TournamentController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    // The machine gets its controller before the base initialises, so the link is in place if that
    // step reaches the machine.
    _tournamentMachine->SetController(this);
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    DuriRadiDurozavEventsManager::Get()->OnLevelWon.Add(this, &TournamentController::CollectStars);
    if (!Prefs::HasKey(STATE_KEY))
        SendState(AnalyticStrings::NOT_VISIBLE);
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> TournamentController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().tournamentProperties.As<TournamentProperties>();
}

// A cast to the wrong kind yields an empty reference, so one test covers both absent and
// mismatched properties.
const TournamentProperties& TournamentController::GetCastProperties() const
{
    const auto properties = GetProperties().As<TournamentProperties>();
    if (!properties)
        throw Exception("Tournament Challenge Properties is null");
    return *properties;
}

TournamentDataManager& TournamentController::Record() const
{
    return *GetDataManager().As<TournamentDataManager>();
}

// The window.

DateHandler TournamentController::FindCurrentDateHandler() const
{
    const auto current =
        TournamentWindows::FindCurrent(GetCastProperties().dateSettings, GetAppTime().CurrentDateTime());
    if (!current)
        throw Exception("i should get an activation date here for " + GetChallengeName());
    return *current;
}

std::string TournamentController::FindCurrentActivePeriod() const
{
    const DateTime now = GetAppTime().CurrentDateTime();
    return TournamentWindows::PeriodId(TournamentWindows::WindowOf(FindCurrentDateHandler(), now));
}

void TournamentController::UpdateDateData()
{
    const DateTime now = GetAppTime().CurrentDateTime();
    std::optional<std::pair<DateHandler, ChallengeWindow>> current;
    // The fields are written as the loop goes. With windows A, B and C and B open, A leaves a
    // blank end, then B sets the start date and breaks, and the rest is filled in from B below.
    // With none open, the values of C, the last, remain with a blank end.
    for (const DateHandler& handler : GetCastProperties().dateSettings)
    {
        const ChallengeWindow window = TournamentWindows::WindowOf(handler, now);
        _eventStartDate = window.activation;
        if (window.IsOpenFromMidnight(now))
        {
            current = {handler, window};
            break;
        }
        _endOfEventTime = DateTime();
        _activationTime = window.activation;
        _minimumStartHours = handler.minimumStartHours;
    }

    // A joined tournament's damaged end is that of the window it began in, so that its results come as that window
    // closes, as they would have; another's, that of the window open now.
    const std::optional<DateTime> joinedEnd = JoinedWindowEnd();
    if (!current)
        MendDamagedEnd(joinedEnd);
    else
    {
        const auto& [handler, window] = *current;
        Debug::Log(Format("setting new endtime {0} for {1}, now is {2}", window.end, GetChallengeName(), now));
        MendDamagedEnd(joinedEnd.value_or(window.end));
        Record().MendDamagedStarts(window.activation);
        // Read only after MendDamagedEnd has run, so the comparison below works on a mended end.
        const DateTime saved(Record().GetEventEndTime());
        if (Record().GetIsExpired())
        {
            // The finished tournament stays the one on screen until its results are claimed.
            SetNewEndTime(saved);
        }
        else
        {
            // Whole days are compared, not times. A saved end of 09:00 on the 10th survives until
            // midnight; from the 11th on, the unclaimed record belongs to an earlier window and is
            // cleared before the new end is stored.
            if (now.Date() > saved.Date())
            {
                DisableButtonsOnScreen();
                DevelopmentReset();
            }
            SetNewEndTime(window.end);
        }
        _activationTime = window.activation;
        _minimumStartHours = handler.minimumStartHours;
    }
    // CanEndedBeShown tests this flag, so dates that were never worked out cannot pass for a
    // window that has closed.
    _dateDataUpdated = true;
    UpdateEventData();
}

std::optional<DateTime> TournamentController::JoinedWindowEnd() const
{
    const TournamentData& record = Record().Record();
    // Either flag marks a joined tournament. A start of 0 or a damaged one identifies no window,
    // so there is nothing to look up.
    if ((!record.tokensAreOn && !record.isExpired) || record.eventStartDate == 0 || record.eventStartDamaged)
        return std::nullopt;
    const DateTime start(record.eventStartDate);
    const auto handler = TournamentWindows::FindStartingAt(GetCastProperties().dateSettings, start);
    if (!handler)
        return std::nullopt;
    // The start stands in for the current time here, so the end is that of the joined window even
    // when another is open now.
    return TournamentWindows::WindowOf(*handler, start).end;
}

void TournamentController::OnFocusGained()
{
    // Dates go first, because they may reset the record that the entries are then updated from.
    UpdateDateData();
    _tournamentMachine->UpdateSavedEntries();
}

void TournamentController::UpdateEventData()
{
    // Both cases take the button away unless results are owed: an expired record keeps its button
    // so that the player can still claim, while any other is cleared.
    if (TimeUntilEndOfEvent() <= TimeSpan() || ShouldRemoveIconBecauseNoInteraction())
    {
        if (Record().GetIsExpired())
            EnableButtonsOnScreen(false);
        else
        {
            DisableButtonsOnScreen();
            DevelopmentReset();
        }
        return LoadTournamentSave();
    }
    if (IsVisible())
        return;
    LoadTournamentSave();
    // Read after the load, since LoadTournamentSave may reset the record and so turn this flag
    // back on.
    if (Record().GetFirstTimeShowing())
        DisableButtonsOnScreen();
    else
        EnableButtonsOnScreen(false);
}

bool TournamentController::ShouldRemoveIconBecauseNoInteraction() const
{
    // With a minimum of 24 hours and 20 left, 20 - 24 is negative, so the icon goes if no star is
    // held. One star is enough to keep it until the end.
    return TimeUntilEndOfEvent() - TimeSpan::FromHours(_minimumStartHours) <= TimeSpan() &&
           _tournamentMachine->TokensHeld() < 1;
}

void TournamentController::LoadTournamentSave()
{
    // The end on the countdown: the stored one while a window is current, none once the calendar has left them all.
    if (IsEventPeriodActive())
        _tournamentMachine->LoadData();
    else if (Record().GetIsExpired())
        _tournamentMachine->LoadOldData();
    else
    {
        DevelopmentReset();
        SendState(AnalyticStrings::NOT_VISIBLE);
    }
}

// This is also the ordinary reset between windows, not only a tester's tool. It clears the
// machine's count along with the stored one, as the two are read separately. It does not itself
// touch the stored end, the event's start date or the force-open flag.
void TournamentController::DevelopmentReset()
{
    TournamentDataManager& record = Record();
    _tournamentMachine->SetTokensHeld(0);
    record.SetTokensAreOn(false);
    record.SetLeaderBoardStartTime(0);
    record.SetLastTimeTokenCollected(0);
    record.SetTokensHeld(0);
    record.SetTournamentBots({});
    record.SetFirstTimeShowing(true);
    record.SetIsExpired(false);
    record.SetIsCompleted(false);
    record.Save();
}

// Joining and scoring.

void TournamentController::ActivateTournament()
{
    TournamentDataManager& record = Record();
    // Joining twice would make the entries again, so a second call stops here until a reset turns
    // the flag off.
    if (record.GetTokensAreOn())
        return;
    SendState(AnalyticStrings::VISIBLE_BUT_INACTIVE);
    record.SetTokensAreOn(true);
    record.SetForceOpenTournament(true);
    record.Save();
    _tournamentMachine->CreateNewEntries();
}

void TournamentController::CollectStars(int amount)
{
    // Stars won offline or before joining are dropped, not kept for later.
    if (!GetAppTime().OnlineTimeConnected())
        return Debug::Log("cant collect my stars because i have no internet");
    if (!IsActive())
        return;
    if (!Record().GetTokensAreOn())
        return Debug::Log("cant collect my stars tokens are not active");
    // The buttons learn the amount before the machine's count rises, so it is already there when
    // they next animate.
    SetButtonsWillAnimateAndStarsAmount(amount);
    _tournamentMachine->IncreaseToken(amount);
}

bool TournamentController::IsTournamentActive() const
{
    return _tournamentMachine->TokensHeld() > 0;
}

void TournamentController::UpdateSavedEntries() const
{
    _tournamentMachine->UpdateSavedEntries();
}

void TournamentController::UpdateEntriesDevButton() const
{
    _tournamentMachine->UpdateSavedEntries();
    _tournamentMachine->UpdateView();
}

// Views.

bool TournamentController::CanEndedBeShown() const
{
    return Initialised() && _dateDataUpdated && !IsEventPeriodActive() && GetAppTime().OnlineTimeConnected() &&
           Record().GetIsExpired();
}

// Offers one popup at a time, in order of urgency: owed results, then the invitation to join, then
// the leaderboard for a player who has a score. Null means there is nothing to show.
Ref<IPopup> TournamentController::HandlePopupToShow()
{
    if (CanEndedBeShown())
        return GetEndedPanel();
    if (CanActivatorBeShown())
        return GetActivatorPanel();
    if (Record().GetForceOpenTournament() && _tournamentMachine->TokensHeld() > 0)
        return GetMainPanel();
    return nullptr;
}

void TournamentController::OnShowButtonClick()
{
    // Stars decide here, not the joined flag, so a player who has joined but won nothing yet gets
    // the activator panel again.
    if (TimeUntilEndOfEvent() <= TimeSpan())
        GetEndedPanel()->OnShow({});
    else if (_tournamentMachine->TokensHeld() < 1)
        GetActivatorPanel()->OnShow();
    else
        GetMainPanel()->OnShow({});
}

Ref<ShowTournamentButton> TournamentController::HomeButton() const
{
    return GetChallengeHomeButton().As<ShowTournamentButton>();
}

Ref<ShowTournamentButton> TournamentController::ResultsButton() const
{
    return GetChallengeResultsButton().As<ShowTournamentButton>();
}

void TournamentController::SetButtonsWillAnimateAndStarsAmount(int amount) const
{
    // The results button takes precedence, and the home button is used only where there is none.
    // With neither, the amount goes nowhere.
    if (const auto button = ResultsButton() ? ResultsButton() : HomeButton())
        button->SetWillAnimateAndStarsAmount(amount);
}

void TournamentController::UpdateButtonsRankText(int rank) const
{
    for (const auto& button : {HomeButton(), ResultsButton()})
    {
        if (button)
            button->UpdateRankText(rank);
    }
}

}
