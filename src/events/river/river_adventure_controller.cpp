/*
 * Runs the weekly river event on top of a saved record, which holds the score, the flags and the
 * end times that the methods here branch on. Level results come in through the hub's event and
 * move the player one island on or mark the race lost; the machine is then reloaded and the
 * buttons are updated. A lost race stays in the record until `DropOutReset` closes it and either
 * sets a waiting time or ends the event for the week. Popups and button clicks are answered from
 * the same flags, so the order in which they are set and tested decides what the player sees.
 */
#include "events/river/river_adventure_controller.h"

#include "engine/storage/prefs.h"
#include "events/challenge_analytics_gate.h"
#include "events/river/river_adventure_bot_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "events/river/river_adventure_home_button.h"
#include "events/river/river_adventure_machine.h"
#include "events/river/river_adventure_properties.h"
#include "events/river/river_adventure_views.h"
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

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr const char* ChallengeName = "FirstTryChallenge";
const TimeSpan OneDay = TimeSpan::FromDays(1);
const TimeSpan ThirtyMinutes = TimeSpan::FromMinutes(30);

bool IsOnline()
{
    return AppTime::Get()->OnlineTimeConnected();
}

DateTime Now()
{
    return AppTime::Get()->CurrentDateTime();
}

}

Ref<RiverAdventureController> RiverAdventureController::Get()
{
    return FindOnce<RiverAdventureController>();
}

// The base is constructed before `_ui`, so `wiring.challenge` is read before `wiring` is moved
// from.
RiverAdventureController::RiverAdventureController(Wiring wiring)
    : BaseChallengeController(wiring.challenge), _ui(std::move(wiring))
{
}

void RiverAdventureController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    _ui.retryView->Initialise();
    _ui.infoView->Initialise();
    _ui.winnerView->Initialise();
    _ui.checkpointView->Initialise();
    // The game stopped inside a level: that counts as a level given up.
    if (Record().GetPendingLevel())
    {
        CanMoveForward(false);
        // Cleared once the loss is counted, so that the next start does not count the same level
        // again.
        Record().SetPendingLevel(false);
    }
    const auto hub = DataManager::Get();
    hub->LevelWon.Add(this, &RiverAdventureController::CanMoveForward);
    // The record itself listens here and keeps the pending flag that the check above reads at the
    // next start.
    hub->OnLevelActiveChanged.Add(GetDataManager().As<RiverAdventureDataManager>(),
                                  &RiverAdventureDataManager::SetPendingLevel);
    // The state "-2" goes out where no race is on offer, and "-1" where one is.
    if (!Prefs::HasKey(StateKey))
        SendState("-2");
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> RiverAdventureController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().riverProperties.As<RiverAdventureProperties>();
}

const RiverAdventureProperties& RiverAdventureController::GetCastProperties() const
{
    const auto properties = GetProperties().As<RiverAdventureProperties>();
    if (!properties)
        throw Exception("River Adventure Challenge Properties is null");
    return *properties;
}

// The cast is not checked, so the controller has to be wired with a data manager of this type.
RiverAdventureDataManager& RiverAdventureController::Record() const
{
    return *GetDataManager().As<RiverAdventureDataManager>();
}

const RiverBot& RiverAdventureController::GetPlayerToken() const
{
    return Machine().GetPlayerData();
}

void RiverAdventureController::ShowInfoView(bool animated)
{
    _ui.infoView->OnShow(animated);
}

// The week.

void RiverAdventureController::UpdateDateData()
{
    const RiverAdventureProperties& properties = GetCastProperties();
    const DateTime now = Now();
    Debug::Log(Format("RIVER ADVENTURE TIME{0}", now));
    const ChallengeWindow window = properties.WindowInWeekOf(now);
    // The window's end is handed over only while the window is open; otherwise the argument is
    // empty.
    MendDamagedEnd(window.IsOpenNow(now) ? std::optional(window.end) : std::nullopt);
    SetPeriodFromMidnight(window, now);
    // Comes last because it branches on the time left in the period set just above.
    UpdateEventData();
}

std::string RiverAdventureController::FindCurrentActivePeriod() const
{
    const DateTime now = Now();
    const ChallengeWindow window = GetCastProperties().WindowInWeekOf(now);
    if (!window.IsOpenNow(now))
        throw Exception("i should get an activation date here for " + GetChallengeName());
    // Built from the window's day rather than from the current time, so calls on different days of
    // one window give the same text.
    return SimplifiedDateStruct(window.day).AnalyticsString();
}

// More than a query: while the event is locked, it also resets the record and sets the buttons,
// hidden after the week's end and shown as locked before it. `HandlePopupToShow` triggers this
// too.
bool RiverAdventureController::IsLockedAnsShouldSkip()
{
    if (!IsLocked())
        return false;
    DevelopmentReset();
    if (TimeUntilEndOfEvent() <= TimeSpan())
    {
        DisableButtonsOnScreen();
    }
    else
    {
        EnableButtonsOnScreen(false);
        ShowButtonsLocked();
    }
    return true;
}

void RiverAdventureController::UpdateEventData()
{
    if (IsLockedAnsShouldSkip())
        return;
    RiverAdventureDataManager& record = Record();
    if (TimeUntilEndOfEvent() <= TimeSpan())
    {
        // `IsExpired` is set when a race starts and cleared when it is reset, so here it means a
        // race that the week's end overtook. The buttons stay on screen so that the player can
        // still open the ended panel.
        if (record.GetIsExpired() && !record.GetIsCompleted())
        {
            UpdateButtonsFill(Fill());
            EnableButtonsOnScreen(false);
            LoadRiverSave();
            return;
        }
        DisableButtonsOnScreen();
        DevelopmentReset();
        return SendState("-2");
    }
    if (record.GetIsCompleted())
        return DisableButtonsOnScreen();
    // Buttons already on screen mean the save has been loaded, so a repeated date update, such as
    // on regained focus, stops here.
    if (IsVisible())
        return;
    LoadRiverSave();
    // Read after `LoadRiverSave`, which may have just reset the record and set this flag again.
    // The buttons then stay hidden until `Offer` clears it.
    if (record.GetFirstTimeShowing())
        DisableButtonsOnScreen();
    else
        EnableButtonsOnScreen(false);
    UpdateButtonsFill(Fill());
}

void RiverAdventureController::LoadRiverSave()
{
    // A record left from a past week is wiped instead of loaded, unless a race is still open in
    // it; that one is kept for its ended panel.
    if (StoredEnd::HasPassed(DateTime(Record().GetEventEndTime())) && !Record().GetIsExpired())
        return DevelopmentReset();
    SetButtonsWaitingStart(Record().GetWaitingStart());
    Machine().LoadData(IsOnline());
}

// Returns the record to the start of a fresh week: score 0, both boats moored, attempt 1 and no
// stored ends. Each end is a local time with a real-time instant beside it, and the two are
// cleared together because they are read as a pair.
void RiverAdventureController::DevelopmentReset()
{
    RiverAdventureDataManager& record = Record();
    record.SetBoat7Left(false);
    record.SetBoat14Left(false);
    record.SetActiveRetrySequence(false);
    record.SetIsExpired(false);
    record.SetShowWhatYouLose(false);
    record.SetIsCompleted(false);
    record.SetForceOpenRiverAdventure(false);
    record.SetFirstTimeOfTheWeek(true);
    record.SetFirstTimeShowing(true);
    record.SetWaitingStart(true);
    record.SetRetryLimitTime(0);
    record.SetRetryLimitInstant(0);
    record.SetCurrentAdventureEndTime(0);
    record.SetCurrentAdventureEndInstant(0);
    record.SetCurrentScore(0);
    record.SetLastVisitedStage(0);
    record.SetAttempt(1);
    UpdateButtonsFill(0);
    SetButtonsWaitingStart(true);
    record.Save();
}

void RiverAdventureController::TimeChecker()
{
    // During a race the buttons count down the race's own time, otherwise the week's.
    const TimeSpan remaining = Record().GetIsExpired() ? ThisAdventureTimeRemaining() : TimeUntilEndOfEvent();
    ShowTimeRemaining(remaining);
}

TimeSpan RiverAdventureController::RetryTimeRemaining() const
{
    // After a loss both values are set; after a checkpoint prize the instant is 0 and the local
    // midnight stands alone.
    return StoredEnd::Left(Record().GetRetryLimitTime(), Record().GetRetryLimitInstant());
}

// With 20 hours left of the race's day and 5 of the week, the result is 5 hours. A record with no
// instant uses its local end without that limit.
TimeSpan RiverAdventureController::ThisAdventureTimeRemaining() const
{
    const std::int64_t instant = Record().GetCurrentAdventureEndInstant();
    const TimeSpan left = StoredEnd::Left(Record().GetCurrentAdventureEndTime(), instant);
    // The race's day counts real time, and the week it runs in ends by the calendar of the zone the device is in now.
    return instant != 0 ? std::min(left, TimeUntilEndOfEvent()) : left;
}

// The race.

void RiverAdventureController::Offer()
{
    SendState("-1");
    EnableButtonsOnScreen(false);
    RiverAdventureDataManager& record = Record();
    record.SetWaitingStart(true);
    SetButtonsWaitingStart(true);
    // From now on `UpdateEventData` shows the buttons instead of hiding them.
    record.SetFirstTimeShowing(false);
    // Left on, this flag would make `HandlePopupToShow` return the activator again.
    record.SetActiveRetrySequence(false);
    record.SetForceOpenRiverAdventure(false);
    record.SetRaceLost(false);
}

void RiverAdventureController::ActivateRiverAdventure(bool fromFooter)
{
    if (IsLocked())
        return;
    RiverAdventureDataManager& record = Record();
    record.SetActiveRetrySequence(false);
    record.SetFirstTimeShowing(false);
    // This flag lets `CanMoveForward` count level results; it stays on until the race is lost or
    // reset.
    record.SetShowWhatYouLose(true);
    record.SetForceOpenRiverAdventure(false);
    record.SetRaceLost(false);
    record.SetWaitingStart(false);
    SetButtonsWaitingStart(false);
    UpdateButtonsFill(0);
    // Marks the race as open. The countdown, the ended panel and the clean-up of old records all
    // depend on it.
    record.SetIsExpired(true);
    Machine().CreateNewEntries();
    // The race's day is real time; the local field beside it reads as the local clock will at that instant.
    const std::int64_t end = std::min(StoredEnd::InstantOf(record.GetEventEndTime()), StoredEnd::InstantAfter(OneDay));
    // A race started 10 hours before the event's end gets those 10 hours, not a full day.
    record.SetCurrentAdventureEndTime(StoredEnd::LocalOf(end));
    record.SetCurrentAdventureEndInstant(end);

    GetMainPanel().As<RiverAdventureViewMain>()->ShowGenericText();
    // The footer opens the panel directly; other callers queue it with the popups.
    if (fromFooter)
        ShowMainPanel();
    else
        PopupManager::Instance().ForceAddToQueue(GetMainPanel(), 0);

    // `GetPoint`, `SendEnd` and `DropOutReset` report only while this key exists.
    // `FindCurrentActivePeriod` throws outside the window, so a race has to be started inside it.
    Prefs::SetString(StateKey, FindCurrentActivePeriod());
    ChallengeAnalyticsGate::SendStart(Report("0"));
}

bool RiverAdventureController::StartRaceFromFooter()
{
    // A lost race that has not been reset comes first: its ended panel is still due, and the
    // waiting time is set only by the reset.
    if (Record().GetRaceLost() && Record().GetIsExpired())
    {
        OpenEndedPanel(false);
        return false;
    }
    if (ShouldShowRetryPanel())
    {
        _ui.retryView->OnShow();
        return false;
    }
    ActivateRiverAdventure(true);
    return true;
}

void RiverAdventureController::CanMoveForward(bool canMove)
{
    // Without a running race, or after it is lost, level results change nothing, so a second loss
    // or a later win has no effect. A loss counts offline as well, unlike a win.
    if (!Record().GetShowWhatYouLose())
        return;
    if (!canMove)
        return LoseRace();
    // A win counts only on the online clock.
    if (!IsOnline())
        return;
    GetPoint();
}

void RiverAdventureController::GetPoint()
{
    RiverAdventureDataManager& record = Record();
    // After the last island there is nowhere to go: the prize there is still to be paid.
    const int score = std::min(record.GetCurrentScore() + 1, LastIsland);
    // Stored before the machine reloads, because the player's entry takes its island from the
    // record. A win on island 20 stores 21, and so does one on island 21.
    record.SetCurrentScore(score);
    Machine().LoadData(true);
    // Makes `HandlePopupToShow` return the main panel for the move, even offline.
    record.SetForceOpenRiverAdventure(true);
    record.SetRaceLost(false);
    SetButtonsWaitAnimations();
    if (Prefs::HasKey(StateKey))
        SendState(ToText(score));
}

// Marks the loss but keeps the score and leaves `IsExpired` on. Those two flags together bring up
// the ended panel, and `DropOutReset` closes the race later.
void RiverAdventureController::LoseRace()
{
    RiverAdventureDataManager& record = Record();
    UpdateButtonsFill(0);
    record.SetShowWhatYouLose(false);
    Machine().LoadData(IsOnline());
    record.SetForceOpenRiverAdventure(false);
    record.SetRaceLost(true);
}

void RiverAdventureController::DropOutReset(bool withRewards)
{
    RiverAdventureDataManager& record = Record();
    const DateTime now = Now();
    // The least time the week must still have for another race. A loss 20 minutes before the end
    // finishes the event, while one 45 minutes before it allows a retry. After a prize more than a
    // day must be left.
    const TimeSpan threshold = withRewards ? OneDay : ThirtyMinutes;
    // Half an hour counts real time; the next midnight, after a prize, comes by the local calendar.
    const std::int64_t retryInstant = withRewards ? 0 : StoredEnd::InstantAfter(ThirtyMinutes);
    // After a prize taken at 15:00 the retry time is 00:00 of the next day.
    const std::int64_t retry = withRewards ? now.Date().AddDays(1).Ticks() : StoredEnd::LocalOf(retryInstant);
    const bool hasPeriod = Prefs::HasKey(StateKey);
    // Sent before the score is cleared below, because the report reads it from the record.
    if (withRewards && hasPeriod)
        SendEnd("exit");

    record.SetBoat7Left(false);
    record.SetBoat14Left(false);
    record.SetShowWhatYouLose(false);
    record.SetIsExpired(false);
    record.SetForceOpenRiverAdventure(false);
    record.SetRaceLost(false);
    record.SetLastVisitedStage(0);
    record.SetCurrentScore(0);
    record.SetCurrentAdventureEndTime(0);
    record.SetCurrentAdventureEndInstant(0);

    if (TimeUntilEndOfEvent() <= threshold)
    {
        if (hasPeriod)
            SendState("-2");
        // `UpdateEventData` keeps the buttons hidden and `HandlePopupToShow` returns nothing until
        // a weekly reset clears this.
        record.SetIsCompleted(true);
        DisableButtonsOnScreen();
        record.SetWaitingStart(false);
        record.SetRetryLimitTime(0);
        record.SetRetryLimitInstant(0);
    }
    else
    {
        if (hasPeriod)
            SendState("-1");
        record.SetRetryLimitTime(retry);
        record.SetRetryLimitInstant(retryInstant);
        record.SetWaitingStart(true);
        // Once the retry time has run out, this flag brings up the activator for the next race.
        record.SetActiveRetrySequence(true);
        const int attempt = record.StoredAttempt();
        // A stored 0 or 1 becomes 2 and a stored 5 becomes 6; at the top of the range the count
        // stays put.
        record.SetAttempt(attempt < 2 ? 2 : AddSaturated(attempt, 1));
    }
    SetButtonsWaitingStart(record.GetWaitingStart());
    UpdateButtonsFill(0);
    // Runs after the record is complete, since it picks the buttons' state from the new flags.
    UpdateDateData();
}

bool RiverAdventureController::CheckpointConditionalShow() const
{
    const RiverAdventureDataManager& record = Record();
    const int score = record.GetCurrentScore();
    // The boat flags are cleared by both resets, so a later race offers the checkpoints again.
    if (score == 7)
        return !record.GetBoat7Left();
    if (score == 14)
        return !record.GetBoat14Left();
    // The prize of the last island is paid with the end of the race; until then it is offered again.
    return score == LastIsland && record.GetShowWhatYouLose();
}

// The popups.

bool RiverAdventureController::CanEndedBeShown() const
{
    // Applies to a race still open after the event period; going online is required, and a record
    // waiting for a start has no race to end.
    return Initialised() && _dateDataUpdated && !IsEventPeriodActive() && IsOnline() && Record().GetIsExpired() &&
           !Record().GetWaitingStart();
}

void RiverAdventureController::OpenMainPanel()
{
    GetMainPanel().As<RiverAdventureViewMain>()->ShowGenericText();
    ShowMainPanel();
}

void RiverAdventureController::OpenEndedPanel(bool kickOnly)
{
    // Set before the panel is shown. True stands for a race ended by time, false for one ended by
    // a lost level.
    GetEndedPanel().As<RiverAdventureViewEnded>()->SetNoMovement(kickOnly);
    ShowEndedPanel();
}

void RiverAdventureController::CloseRacePanels()
{
    CloseActivatorPanel(false);
    CloseMainPanel(false);
    CloseEndedPanel(false);
}

Ref<IPopup> RiverAdventureController::HandlePopupToShow()
{
    // The tests run from the strongest state to the weakest, and the first match wins. Nothing
    // pops up while the event is locked, completed or in its waiting time.
    if (IsLockedAnsShouldSkip() || Record().GetIsCompleted() || ShouldShowRetryPanel())
        return nullptr;
    const RiverAdventureDataManager& record = Record();
    // Offline, the one popup possible is the main panel for an island already won.
    if (!IsOnline())
        return record.GetForceOpenRiverAdventure() ? Ref<IPopup>(GetMainPanel()) : nullptr;
    const auto ended = GetEndedPanel().As<RiverAdventureViewEnded>();
    // Running out of time outranks a lost level, so a race with both gets the panel without
    // movement.
    if ((ShouldShowEarlyEndedPanel() || !IsEventPeriodActive()) && record.GetIsExpired())
    {
        ended->SetNoMovement(true);
        return ended;
    }
    if (record.GetRaceLost() && record.GetIsExpired())
    {
        ended->SetNoMovement(false);
        return ended;
    }
    if (CanActivatorBeShown() || record.GetActiveRetrySequence())
        return GetActivatorPanel();
    if (CheckpointConditionalShow() || record.GetForceOpenRiverAdventure())
        return GetMainPanel();
    return nullptr;
}

// Unlike the popup queue, a click gets an answer in each state: if no special panel applies, the
// main one opens.
void RiverAdventureController::OnShowButtonClick()
{
    if (IsLocked())
        return ShowActivatorPanel();
    if (!IsEventPeriodActive())
        return OpenEndedPanel(true);
    if (ShouldShowRetryPanel())
        return _ui.retryView->OnShow();
    if (Record().GetRaceLost() && Record().GetIsExpired())
        return OpenEndedPanel(false);
    if (CanActivatorBeShown() || Record().GetWaitingStart())
        return ShowActivatorPanel();
    OpenMainPanel();
}

Task<> RiverAdventureController::ShowVisualReward(RewardList rewards)
{
    const RewardList received =
        co_await DuriRadiDurozavView::Get()->ShowChestAnimation(AnimationOrigin::RIVER_ADVENTURE, rewards, false, {});
    // Reached only after the animation's task has finished, with the rewards it returned.
    CacheReceivedRewards(received);
}

// Analytics.

Analytics::ChallengeReport RiverAdventureController::Report(std::string state) const
{
    return ChallengeAnalyticsGate::ReportOf(StateKey, ChallengeName, Record().GetAttempt(), std::move(state));
}

void RiverAdventureController::SendEnd(std::string reason) const
{
    // Without the key no end is sent. The score serves as both the report's state and its result.
    if (!Prefs::HasKey(StateKey))
        return;
    const std::string score = ToText(Record().GetCurrentScore());
    ChallengeAnalyticsGate::SendEnd(Report(score),
                                    {.result = score, .resultExtra = "", .endReason = std::move(reason)});
}

void RiverAdventureController::SendState(std::string state) const
{
    ChallengeAnalyticsGate::SendState(StateKey, std::move(state));
}

// The buttons.

float RiverAdventureController::Fill() const
{
    // The cast comes before the division, which would otherwise drop the fraction: 7 islands give
    // about 0.33, and 21 give 1.
    return static_cast<float>(Record().GetCurrentScore()) / LastIsland;
}

Ref<RiverAdventureHomeButton> RiverAdventureController::HomeButton() const
{
    return GetChallengeHomeButton().As<RiverAdventureHomeButton>();
}

Ref<RiverAdventureHomeButton> RiverAdventureController::ResultsButton() const
{
    return GetChallengeResultsButton().As<RiverAdventureHomeButton>();
}

void RiverAdventureController::UpdateButtonsFill(float amount) const
{
    ForEachButton<RiverAdventureHomeButton>([amount](RiverAdventureHomeButton& button) { button.UpdateFill(amount); });
}

void RiverAdventureController::SetButtonsWaitingStart(bool waiting) const
{
    ForEachButton<RiverAdventureHomeButton>(
        [waiting](RiverAdventureHomeButton& button) { button.SetWaitingStart(waiting); });
}

void RiverAdventureController::ShowButtonsLocked() const
{
    ForEachButton<RiverAdventureHomeButton>([](RiverAdventureHomeButton& button) { button.ShowLocked(); });
}

void RiverAdventureController::SetButtonsWaitAnimations() const
{
    // Just one button holds back for the animation. If there is a results button, it waits and the
    // home button takes the new fill at once; otherwise the home button waits. Either may be
    // absent.
    if (const auto results = ResultsButton())
    {
        results->SetWaitAnimations(true);
        if (const auto home = HomeButton())
            home->UpdateFill(Fill());
    }
    else if (const auto home = HomeButton())
    {
        home->SetWaitAnimations(true);
    }
}

}
