/*
 * Runs the weekly race from offer to claim and decides which buttons and which popup the player
 * sees. UpdateDateData picks the window, and UpdateEventData then resets, hides or loads the race
 * to match. StartRace opens a race, CanMoveForward feeds level results into it, and EndRace or
 * Claim closes it. Progress lives in the data manager that Record returns. There, IsExpired is set
 * by StartRace and cleared when the race is ended or claimed, so true means that a race is open,
 * not that one is over.
 */
#include "events/car_race/car_race_controller.h"

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "challenges/core/data_from_csv.h"
#include "engine/storage/prefs.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_home_button.h"
#include "events/car_race/car_race_machine.h"
#include "events/car_race/car_race_properties.h"
#include "events/car_race/car_race_views.h"
#include "events/challenge_analytics_gate.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/simplified_date_struct.h"
#include "metagame/clock/stored_end.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/format.h"
#include "runtime/rounding.h"
#include "scenes/rewards/reward_animation_properties.h"

namespace Tumbletile
{

namespace
{

constexpr const char* ChallengeName = "NoLossRace";
constexpr const char* RivalNamesAsset = "car_race/rival_names";
/// Giving up a streak this long opens the race to show the fall.
constexpr int StreakWorthShowing = 2;

bool IsOnline()
{
    return AppTime::Get()->OnlineTimeConnected();
}

}

Ref<CarRaceController> CarRaceController::Get()
{
    return FindOnce<CarRaceController>();
}

bool CarRaceController::RaceStarted()
{
    const auto controller = Get();
    if (!controller)
        return false;
    const CarRaceDataManager& record = controller->Record();
    // The three flags together say that the offer has been shown and accepted and the race not yet
    // ended. The window plays no part, so a race still counts as started after its window has
    // closed.
    return !record.GetFirstTimeShowing() && record.GetIsExpired() && !record.GetWaitingStart();
}

bool CarRaceController::PlayerHasWon()
{
    // RaceStarted has to come first: it is false without a controller, which keeps the calls
    // through Get from meeting null.
    return RaceStarted() && Get()->Record().GetCurrentScore() >= Get()->GetCurrentTierSettings().requiredWins;
}

CarRaceController::CarRaceController(Wiring wiring)
    : BaseChallengeController(std::move(wiring.challenge)), _machine(std::move(wiring.machine))
{
}

void CarRaceController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    // The game stopped inside a level: that counts as a level given up.
    if (Record().GetPendingLevel())
    {
        // The loss is booked before the flag is cleared, so a stop between the two can't drop it;
        // booking it twice still leaves a score of 0.
        CanMoveForward(false);
        Record().SetPendingLevel(false);
    }
    const auto hub = DataManager::Get();
    hub->LevelWon.Add(this, &CarRaceController::CanMoveForward);
    // The record itself listens here, so its flag follows whether a level is active and can be
    // found again by the check above.
    hub->OnLevelActiveChanged.Add(GetDataManager().As<CarRaceDataManager>(), &CarRaceDataManager::SetPendingLevel);
    SendState("-2");
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> CarRaceController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().carRaceProperties.As<CarRaceProperties>();
}

const CarRaceProperties& CarRaceController::GetCastProperties() const
{
    return CastProperties<CarRaceProperties>("Car Race Challenge Properties is null");
}

CarRaceDataManager& CarRaceController::Record() const
{
    return DataManagerAs<CarRaceDataManager>();
}

const TierOptions& CarRaceController::GetCurrentTierSettings() const
{
    // The record holds a stored tier to the settings' tiers when it is read.
    return GetCastProperties().GetTier(Record().GetCurrentLevel());
}

const RewardList& CarRaceController::GetNextRewards() const
{
    return GetCurrentTierSettings().tierRewards;
}

std::vector<std::string> CarRaceController::RivalNames()
{
    // The names are the columns of the first row; at() throws if the sheet has no rows.
    return AssetLink<DataFromCSV>(RivalNamesAsset)->dataList.at(0).columns;
}

// The week.

DateHandler CarRaceController::GetCachedDateSettings(const CarRaceProperties& properties) const
{
    // A duration of zero hours stands for settings not stored yet; the normal ones are then stored
    // and returned.
    if (Record().GetDateSettings().durationHours != 0)
        return Record().GetDateSettings();
    Record().SetDateSettings(properties.GetNormalSettings());
    return properties.GetNormalSettings();
}

void CarRaceController::UpdateDateData()
{
    const CarRaceProperties& properties = GetCastProperties();
    const DateHandler cached = GetCachedDateSettings(properties);
    const DateHandler current = properties.GetDateProperties();
    // While a race runs, it keeps the window under which it started.
    const DateHandler settings = !SameDateSettings(cached, current) && RaceStarted() ? cached : current;

    const DateTime now = GetAppTime().CurrentDateTime();
    Debug::Log(Format("CAR RACE TIME{0}", now));
    const ChallengeWindow window = settings.WindowInWeekOf(now);
    MendDamagedEnd(window.IsOpenNow(now) ? std::optional(window.end) : std::nullopt);
    // Where the next window opens as the last one ends, the week never finds its window closed, which is what resets
    // it: a week that has no race left to end starts afresh once the window it was stored under is over, and a panel
    // still showing the old week's offer goes. A race still running goes on into the new window, as it does at any
    // window's end, until its own end has been shown.
    const std::int64_t storedEnd = Record().GetEventEndTime();
    // A stored end of 0 is left alone. One equal to the new window's day counts as over, which is
    // the case when windows follow each other without a gap.
    if (window.IsOpenNow(now) && storedEnd != 0 && storedEnd <= window.day.Ticks() && !Record().GetIsExpired())
    {
        CloseAllPanels(false);
        DevelopmentReset();
        SendState("-2");
    }
    SetPeriodFromMidnight(window, now);
    UpdateEventData();
}

void CarRaceController::SetDatesAgainForEnd()
{
    // Overwrites the settings kept for the race, so that UpdateDateData finds no difference and
    // works with those in force now.
    Record().SetDateSettings(GetCastProperties().GetDateProperties());
    UpdateDateData();
}

std::string CarRaceController::FindCurrentActivePeriod() const
{
    const DateTime now = GetAppTime().CurrentDateTime();
    const ChallengeWindow window = GetCastProperties().GetDateProperties().WindowInWeekOf(now);
    // Throws outside the window; StartRace catches this and goes on without a period.
    if (!window.IsOpenNow(now))
        throw Exception("i should get an activation date here for car race");
    return SimplifiedDateStruct(window.day).AnalyticsString();
}

// More than a question: while the event is locked, each call resets the week's record and changes
// the buttons. On true the caller has to stop, since nothing is left to load or show as a race.
bool CarRaceController::IsLockedAnsShouldSkip()
{
    if (!IsLocked())
        return false;
    if (TimeUntilEndOfEvent() <= TimeSpan())
    {
        DisableButtonsOnScreen();
        DevelopmentReset();
    }
    else
    {
        EnableButtonsOnScreen(false);
        DevelopmentReset();
        // Comes after the reset, which has just set the buttons to waiting.
        ShowButtonsLocked();
    }
    return true;
}

void CarRaceController::UpdateEventData()
{
    // Cleared first, so that each early return below leaves the event inactive. EndRace and Claim
    // read the flag to decide whether another race can be offered.
    _isActiveNow = false;
    if (IsLockedAnsShouldSkip())
        return SendState("-2");
    if (TimeUntilEndOfEvent() <= TimeSpan())
    {
        // A race still open when the window ends keeps its buttons and its save, so that its end
        // can be shown. Without one, the week is reset.
        if (Record().GetIsExpired())
        {
            EnableButtonsOnScreen(false);
            LoadCarRaceSave();
            return;
        }
        DisableButtonsOnScreen();
        DevelopmentReset();
        return SendState("-2");
    }
    // After a claim that led to no further race, the buttons stay hidden and _isActiveNow stays
    // false, even while the window is open.
    if (Record().GetIsCompleted())
        return DisableButtonsOnScreen();

    _isActiveNow = true;
    // When IsVisible holds, only the flag is refreshed; neither the save nor the buttons are
    // touched.
    if (IsVisible())
        return;
    LoadCarRaceSave();
    // Until Offer or StartRace clears this flag, an update hides the buttons.
    if (Record().GetFirstTimeShowing())
        DisableButtonsOnScreen();
    else
        EnableButtonsOnScreen(false);
}

void CarRaceController::LoadCarRaceSave()
{
    // A passed end without an open race belongs to an old week, which is wiped. With a race open
    // the save is loaded instead, so that its result isn't lost.
    if (StoredEnd::HasPassed(DateTime(Record().GetEventEndTime())) && !Record().GetIsExpired())
        return DevelopmentReset();
    SetButtonsWaitingStart(Record().GetWaitingStart());
    Machine().LoadData(IsOnline());
}

// Part of normal play, whatever its name says: it takes the record back to a fresh week at tier 1,
// without rivals, score or attempts, so the next race is attempt 1.
void CarRaceController::DevelopmentReset()
{
    CarRaceDataManager& record = Record();
    // StartRace takes an empty value as no period and looks for a new one.
    Prefs::SetString(StateKey, "");
    record.SetAttempt(0);
    record.SetFirstTimeOfTheWeek(true);
    record.SetCarRaceStartDate(0);
    record.SetCarBots({});
    record.SetFirstTimeShowing(true);
    record.SetIsExpired(false);
    record.SetIsCompleted(false);
    record.SetCurrentLevel(1);
    record.SetCurrentScore(0);
    record.SetForceOpenCarRace(false);
    record.SetWaitingStart(true);
    SetButtonsWaitingStart(true);
    record.Save();
}

void CarRaceController::OnComplete()
{
    Record().SetIsExpired(false);
}

// The race.

void CarRaceController::Offer()
{
    // An offer leaves tier and score alone. It clears the flags for a lost race and for a forced
    // opening, which would otherwise bring up another panel in HandlePopupToShow.
    SendState("-1");
    EnableButtonsOnScreen(false);
    Record().SetWaitingStart(true);
    SetButtonsWaitingStart(true);
    Record().SetFirstTimeShowing(false);
    Record().SetForceOpenCarRace(false);
    Record().SetRaceLost(false);
}

void CarRaceController::StartRace(bool fromFooter)
{
    // An offer still on the screen when its window closes starts nothing: a race begun then would be over at once.
    if (IsLocked() || !IsEventPeriodActive())
        return;
    CarRaceDataManager& record = Record();
    record.SetAttempt(AddSaturated(record.GetAttempt(), 1));
    record.SetFirstTimeShowing(false);
    record.SetForceOpenCarRace(false);
    record.SetRaceLost(false);
    record.SetWaitingStart(false);
    SetButtonsWaitingStart(false);
    UpdateButtonsRanks(0);
    // From here on RaceStarted is true, and level results count towards this race.
    record.SetIsExpired(true);
    Machine().CreateNewEntries();

    // Only the first race of the week, at tier 1, brings up the main panel from here: at once when
    // started from the footer, otherwise through the popup queue.
    if (record.GetCurrentLevel() == 1 && record.GetFirstTimeOfTheWeek())
    {
        record.SetFirstTimeOfTheWeek(false);
        if (fromFooter)
            ShowMainPanel();
        else
            PopupManager::Instance().ForceAddToQueue(GetMainPanel(), 0);
    }
    // A period already stored is kept, so a later race reports under the same one.
    if (Prefs::GetString(StateKey).empty())
    {
        try
        {
            Prefs::SetString(StateKey, FindCurrentActivePeriod());
        }
        catch (const Exception& error)
        {
            // The player passed the switch level during the week: the race runs without a period.
            Debug::LogException(error);
        }
    }
    // A race without a period sends no start report.
    if (!Prefs::GetString(StateKey).empty())
        ChallengeAnalyticsGate::SendStart(Report(ToText(record.GetCurrentLevel())));
}

// Takes the result of a level into the race. A lost level sets the score back to 0 even offline,
// so a tier is won only by wins in a row.
void CarRaceController::CanMoveForward(bool won)
{
    // A level given up after the finish would take the won prize away, and one won would count past the finish.
    if (!RaceStarted() || PlayerHasWon())
        return;
    CarRaceDataManager& record = Record();
    if (!won)
    {
        Debug::Log("<color=red>race lost so i set score to 0</color>");
        // Tested before the score is cleared: a fall from 1 passes quietly, while a fall from 2
        // sets the flag by which HandlePopupToShow brings up the main panel.
        if (record.GetCurrentScore() >= StreakWorthShowing)
            record.SetForceOpenCarRace(true);
        record.SetCurrentScore(0);
        Machine().LoadData(IsOnline());
        return;
    }
    // A win counts only on the online clock, which the rivals run on.
    if (!IsOnline())
        return;
    GetAPoint();
    Machine().LoadData(true);
    SetButtonsWillAnimate();
}

void CarRaceController::GetAPoint()
{
    Record().SetCurrentScore(Record().GetCurrentScore() + 1);
}

void CarRaceController::EndRace(bool restart)
{
    // The player had won before the window closed: the race waits for its claim, which pays the tier it was won in
    // and then ends the week.
    if (PlayerHasWon())
        return Machine().UpdateSavedEntries(IsOnline());
    CarRaceDataManager& record = Record();
    // Cleared ahead of SetDatesAgainForEnd, whose update would otherwise find a race still open
    // and keep it.
    record.SetIsExpired(false);
    record.SetForceOpenCarRace(false);
    record.SetRaceLost(false);
    DisableButtonsOnScreen();
    Machine().UpdateSavedEntries(IsOnline());
    SetDatesAgainForEnd();

    const bool hasPeriod = Prefs::HasKey(StateKey);
    const std::string tier = ToText(record.GetCurrentLevel());
    // SetDatesAgainForEnd has just refreshed _isActiveNow. With a restart asked for and the window
    // open, the race is reported as lost and offered again; otherwise it is reported as expired
    // and the week is reset.
    if (restart && _isActiveNow)
    {
        if (hasPeriod)
            ChallengeAnalyticsGate::SendEnd(Report(tier), {.result = tier, .resultExtra = "", .endReason = "lost"});
        RestartCurrentRace();
        PopupManager::Instance().ForceAddToQueue(GetActivatorPanel(), 0);
        return;
    }
    if (hasPeriod)
    {
        ChallengeAnalyticsGate::SendEnd(Report(tier), {.result = tier, .resultExtra = "", .endReason = "expired"});
        SendState("-2");
    }
    DevelopmentReset();
}

// Turns the record back into an offer at the tier it holds. Claim raises the tier before calling
// this, while EndRace leaves it, so a lost tier is raced again.
void CarRaceController::RestartCurrentRace()
{
    Record().SetCurrentScore(0);
    Record().SetFirstTimeShowing(true);
    EnableButtonsOnScreen(false);
    Record().SetWaitingStart(true);
    SetButtonsWaitingStart(true);
}

void CarRaceController::ClaimAndClose()
{
    // Claim waits for the chest animation, so it runs as a routine and this call returns before
    // the panels are closed.
    StartRoutine(Claim());
}

Task<> CarRaceController::Claim()
{
    CarRaceDataManager& record = Record();
    const int tier = record.GetCurrentLevel();
    if (Prefs::HasKey(StateKey))
    {
        // A win is reported with the number after the tier won: winning tier 2 sends 3, and the
        // last tier is no exception.
        const std::string next = ToText(tier + 1);
        ChallengeAnalyticsGate::SendEnd(Report(next), {.result = next, .resultExtra = "", .endReason = "completed"});
    }
    // Taken before the tier goes up, because GetNextRewards reads the tier that the record holds
    // at the moment of the call.
    const RewardList rewards = GetNextRewards();
    DataManager::Get()->UpdateUserInventoryFromRewards(rewards, false);
    // IsExpired is still true here, so a window that has closed meanwhile doesn't make this update
    // wipe the week. The update also refreshes _isActiveNow for the choice below.
    SetDatesAgainForEnd();

    // What follows the win is stored with its prize, before the chest opens: a game closed during the opening has
    // been paid, and finds the race over.
    if (tier < std::ssize(GetCastProperties().carRaceSettings) && _isActiveNow)
    {
        // Of three tiers, 1 and 2 lead on to another race; 3 takes the other branch.
        record.SetCurrentLevel(tier + 1);
        record.SetIsExpired(false);
        record.SetForceOpenCarRace(false);
        record.SetCurrentScore(0);
        RestartCurrentRace();
        PopupManager::Instance().ForceAddToQueue(GetActivatorPanel(), 0);
    }
    else
    {
        // The last tier is won or no window is open for another race. IsCompleted then keeps the
        // buttons hidden and the offer back until the next reset.
        if (Prefs::HasKey(StateKey))
            SendState("-2");
        DisableButtonsOnScreen();
        record.SetIsExpired(false);
        record.SetIsCompleted(true);
        record.SetFirstTimeShowing(false);
        record.SetForceOpenCarRace(false);
    }

    const RewardList received =
        co_await DuriRadiDurozavView::Get()->ShowChestAnimation(AnimationOrigin::CAR_RACE, rewards, false, {});
    CacheReceivedRewards(received);
    // Reached only when the chest animation has finished, so the panels aren't closed during it.
    CloseMainPanel(false);
    CloseEndedPanel(false);
}

// The popups.

bool CarRaceController::CanEndedBeShown() const
{
    // True for a race left open when its window closed. It also needs the online clock, so an
    // offline player isn't shown the end yet.
    return Initialised() && _dateDataUpdated && !IsEventPeriodActive() && IsOnline() && Record().GetIsExpired() &&
           !Record().GetWaitingStart();
}

// The first match wins: a race whose window has closed, a lost race, an offer, then a streak given
// up; null means nothing to show. Asking isn't free of effects, as the lock check can reset the
// record.
Ref<IPopup> CarRaceController::HandlePopupToShow()
{
    if (IsLockedAnsShouldSkip())
        return nullptr;
    const auto ended = GetEndedPanel();
    if (CanEndedBeShown())
    {
        ended.As<CarRaceViewEnded>()->SetRestart(false);
        return ended;
    }
    if (Record().GetRaceLost() && Record().GetIsExpired())
    {
        ended.As<CarRaceViewEnded>()->SetRestart(true);
        return ended;
    }
    if (CanActivatorBeShown() && !Record().GetIsCompleted())
        return GetActivatorPanel();
    if (Record().GetForceOpenCarRace())
        return GetMainPanel();
    return nullptr;
}

// Unlike HandlePopupToShow, a press asks for a panel in every case: the activator while locked or
// not started, the ended panel after the window or a loss, and the main panel during a race.
void CarRaceController::OnShowButtonClick()
{
    if (IsLocked())
        return ShowActivatorPanel();
    if (!IsEventPeriodActive())
    {
        GetEndedPanel().As<CarRaceViewEnded>()->SetRestart(false);
        return ShowEndedPanel();
    }
    Machine().LoadData(true);
    if (Record().GetRaceLost() && Record().GetIsExpired())
    {
        GetEndedPanel().As<CarRaceViewEnded>()->SetRestart(true);
        ShowEndedPanel();
    }
    else if (!CanActivatorBeShown() && !Record().GetWaitingStart())
    {
        ShowMainPanel();
    }
    else
    {
        ShowActivatorPanel();
    }
}

// Analytics.

Analytics::ChallengeReport CarRaceController::Report(std::string state) const
{
    // The callers pass a tier as text for the state; the attempt counts the races started since
    // the last reset.
    return ChallengeAnalyticsGate::ReportOf(StateKey, ChallengeName, Record().GetAttempt(), std::move(state));
}

void CarRaceController::SendState(std::string state) const
{
    ChallengeAnalyticsGate::SendState(StateKey, std::move(state));
}

// The buttons.

Ref<CarRaceHomeButton> CarRaceController::HomeButton() const
{
    return GetChallengeHomeButton().As<CarRaceHomeButton>();
}

Ref<CarRaceHomeButton> CarRaceController::ResultsButton() const
{
    return GetChallengeResultsButton().As<CarRaceHomeButton>();
}

void CarRaceController::UpdateButtonsRanks(int rank) const
{
    ForEachButton<CarRaceHomeButton>([rank](CarRaceHomeButton& button) { button.UpdateRank(rank); });
}

void CarRaceController::SetButtonsWaitingStart(bool waiting) const
{
    ForEachButton<CarRaceHomeButton>([waiting](CarRaceHomeButton& button) { button.SetWaitingStart(waiting); });
}

void CarRaceController::ShowButtonsLocked() const
{
    ForEachButton<CarRaceHomeButton>([](CarRaceHomeButton& button) { button.ShowLocked(); });
}

void CarRaceController::SetButtonsWillAnimate() const
{
    // Marks one button only, the results one where it exists, so that a point isn't animated on
    // both.
    if (const auto results = ResultsButton())
        results->SetWillAnimate();
    else if (const auto home = HomeButton())
        home->SetWillAnimate();
}

}
