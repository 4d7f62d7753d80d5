/*
 * Runs the jigsaw event: its dates, record resets, popups, buttons, rewards and collectables.
 * UpdateDateData finds the current window and sets the end time, then UpdateEventData turns that
 * into buttons shown or hidden, a loaded board or a reset record. The popup and click handlers
 * read the same end time and record flags to choose a panel. Collectables won in levels go to the
 * machine as pieces. The record's expired flag doesn't mean that time is up:
 * JigsawDataManager::ClaimPiece raises it with each placed piece, so it also marks a puzzle in
 * progress.
 */
#include "events/jigsaw/jigsaw_controller.h"

#include "analytics/api/analytic_strings.h"
#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"
#include "engine/storage/prefs.h"
#include "events/challenge_analytics_gate.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_header.h"
#include "events/jigsaw/jigsaw_home_button.h"
#include "events/jigsaw/jigsaw_machine.h"
#include "events/jigsaw/jigsaw_panels.h"
#include "events/jigsaw/jigsaw_properties.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "foundation/events/game_event_listener.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/simplified_date_struct.h"
#include "metagame/clock/stored_end.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/format.h"
#include "runtime/random.h"

namespace Tumbletile
{

namespace
{

constexpr const char* StateKey = AnalyticStrings::JIGSAW_STATE;
constexpr float SpawnChance = 0.7f;

Analytics::ChallengeReport Report(std::string periodId, std::string state)
{
    return {.periodId = std::move(periodId),
            .attemptNumber = "1",
            .challengeName = AnalyticStrings::JIGSAW_NAME,
            .stateUserProperty = StateKey,
            .state = std::move(state)};
}

}

Ref<JigsawController> JigsawController::Get()
{
    return FindOnce<JigsawController>();
}

// The base reads wiring.challenge before wiring is moved into _ui, because a base class is built
// ahead of the members.
JigsawController::JigsawController(Wiring wiring) : BaseChallengeController(wiring.challenge), _ui(std::move(wiring)) {}

void JigsawController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    // Without this guard a second call would subscribe to LevelWon again, and one win would be
    // handled twice.
    if (Initialised())
        return;
    // The machine is made ready ahead of the base because a date update can load or clear its
    // board.
    _ui.infoView->Initialise();
    _ui.machine->Initialise();
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    DataManager::Get()->LevelWon.Add(this, &JigsawController::OnGetOnlevelWon);
    // Only a player with no stored state is sent this one, so a state already stored is not
    // replaced at each start.
    if (!Prefs::HasKey(StateKey))
        SendState("-2");
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> JigsawController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().jigsawProperties.As<JigsawProperties>();
}

const JigsawProperties& JigsawController::GetCastProperties() const
{
    const auto properties = GetProperties().As<JigsawProperties>();
    if (!properties)
        throw Exception("Jigsaw Challenge Properties is null");
    return *properties;
}

JigsawDataManager& JigsawController::Record() const
{
    return *GetDataManager().As<JigsawDataManager>();
}

bool JigsawController::IsUnlocked() const
{
    return BaseChallengeController::IsUnlocked() || Record().GetEventActivated();
}

void JigsawController::OnGetOnlevelWon(bool won)
{
    // Catches the win that unlocks the event without waiting for the app to regain focus. Once the
    // event is activated, wins change nothing here.
    if (won && IsUnlocked() && !Record().GetEventActivated())
        UpdateDateData();
}

// Dates.

std::pair<DateTime, DateTime> JigsawController::CurrentWindow()
{
    const DateTime now = GetAppTime().CurrentDateTime();
    // Today is passed as the day to use if no activation day is fixed yet. With durationDays of 7,
    // a cycle starting on the 3rd gives the pair 3rd and 10th.
    const DateTime activationDay = Record().GetProperActivationDate(now.Date());
    const DynamicLevelActivation& cycle = GetCastProperties().dynamicLevelActivation;
    const DateTime start = cycle.GetCurrentCycleStartDay(now, activationDay);
    return {start, start.AddDays(cycle.durationDays)};
}

void JigsawController::UpdateDateData()
{
    JigsawDataManager& record = Record();
    const DateTime now = GetAppTime().CurrentDateTime();
    if (!IsUnlocked())
        _endOfEventTime = DateTime();
    else
    {
        const DateTime activationDay = record.GetProperActivationDate(now.Date());
        const bool active = GetCastProperties().dynamicLevelActivation.IsActiveOn(now, activationDay);
        const auto [start, end] = CurrentWindow();
        const bool open = active && now >= start && !StoredEnd::HasPassed(end);
        const ChallengeWindow window = {.day = start, .activation = start, .end = end};
        // Comes before the branches below, since one of them reads the stored end. With no open
        // window there is nothing to mend it from, so it gets nullopt.
        MendDamagedEnd(open ? std::optional(EndOfDamagedRecordsWindow(window)) : std::nullopt);
        if (!active)
            _endOfEventTime = DateTime();
        else if (open)
        {
            // A puzzle in progress keeps the end it was started with. If that was the 10th and the
            // window is now the 10th to the 17th, the end stays the 10th, so the old puzzle can be
            // closed as ended instead of running on for another week.
            if (!record.GetIsExpired())
                SetNewEndTime(end);
            else
                _endOfEventTime = DateTime(record.GetEventEndTime());
        }
    }
    _dateDataUpdated = true;
    UpdateEventData();
}

void JigsawController::UpdateEventData()
{
    JigsawDataManager& record = Record();
    const bool timeUp = TimeUntilEndOfEvent() <= TimeSpan();
    if (timeUp)
    {
        // An unfinished puzzle with placed pieces keeps its button and board, so that a click can
        // still lead to the ended panel. In the other cases there is no ending to show, and the
        // record is reset at once.
        if (record.GetIsExpired() && !record.GetIsCompleted())
        {
            EnableButtonsOnScreen(false);
            LoadJigsawSave();
        }
        else
        {
            DisableButtonsOnScreen();
            DevelopmentReset();
        }
        return;
    }
    // Time is left here, so a finished puzzle just hides its buttons; the branch above resets it
    // when the time is up.
    if (record.GetIsCompleted())
        return DisableButtonsOnScreen();
    // The load below replaces the machine's data, so it is skipped while the challenge is on view.
    if (IsVisible())
        return;
    LoadJigsawSave();
    if (record.GetFirstTimeShowing())
        DisableButtonsOnScreen();
    else
        EnableButtonsOnScreen(false);
}

void JigsawController::LoadJigsawSave()
{
    JigsawDataManager& record = Record();
    // A passed end with no puzzle in progress means a stale record, which is reset. One in
    // progress is still loaded, so its ending can be shown.
    if (StoredEnd::HasPassed(DateTime(record.GetEventEndTime())) && !record.GetIsExpired())
        return DevelopmentReset();
    // The waiting look covers two cases: the event has not been started, or earned pieces are
    // still to be placed.
    SetButtonsWaitingStart(record.GetWaitingStart() || record.GetAmountOfAvailablePieces() > 0);
    _ui.machine->LoadData();
    CheckButtonsForAttentionIcon();
}

std::string JigsawController::FindCurrentActivePeriod()
{
    const DateTime now = GetAppTime().CurrentDateTime();
    // The window only decides whether this throws. The id comes from the activation day, so an
    // event activated on 3 March reports that day in a window starting on 10 March as well.
    if (const auto [start, end] = CurrentWindow(); now < start || StoredEnd::HasPassed(end))
        throw Exception("i should get an activation date here for " + GetChallengeName());
    const DateTime day = Record().GetProperActivationDate(now.Date());
    return SimplifiedDateStruct(day).AnalyticsString();
}

// State.

void JigsawController::DevelopmentReset()
{
    // Despite the name, this is the normal reset between puzzles, also used while the event is
    // locked. It leaves the activation day alone, so later windows are still counted from the same
    // day.
    JigsawDataManager& record = Record();
    record.SetFirstTimeOfTheWeek(true);
    record.SetFirstTimeShowing(true);
    record.SetIsExpired(false);
    record.SetIsCompleted(false);
    record.SetWaitingStart(true);
    record.SetAllPieces({});
    record.SetClaimedPieces({});
    record.SetUnclaimedPieces({});
    record.SetForceOpenView(false);
    record.SetAmountOfAvailablePieces(0);
    record.SetCompletedRewards(0);
    _ui.machine->ResetGridSize(JigsawRules::BoardSize);
    _ui.machine->ClearPieces();
    SetButtonsWaitingStart(true);
}

void JigsawController::OnComplete()
{
    JigsawDataManager& record = Record();
    record.SetIsCompleted(true);
    // With the flag lowered, UpdateDateData may set a new end again, and LoadJigsawSave resets the
    // record once the stored end has passed.
    record.SetIsExpired(false);
    DisableButtonsOnScreen();
    if (!Prefs::HasKey(StateKey))
        return;
    // The period is read from the stored state, so the report is sent before the new state goes
    // out under the same key.
    ChallengeAnalyticsGate::SendEnd(Report(Prefs::GetString(StateKey), "100"),
                                    {.result = "100", .resultExtra = "", .endReason = "completed"});
    SendState("-2");
}

void JigsawController::SendState(const std::string& state)
{
    ChallengeAnalyticsGate::SendState(StateKey, state);
}

void JigsawController::SendExpiredEnd()
{
    if (!Prefs::HasKey(StateKey))
        return;
    // Only placed pieces count: with 37 placed and 2 earned but not placed, both the state and the
    // result are "37".
    const std::string placed = ToText(static_cast<int>(Record().GetClaimedPieces().size()));
    ChallengeAnalyticsGate::SendEnd(Report(Prefs::GetString(StateKey), placed),
                                    {.result = placed, .resultExtra = "", .endReason = "expired"});
    SendState("-2");
}

// Popups.

bool JigsawController::IsLockedAnsShouldSkip()
{
    // This does more than answer: for a locked event it also resets the record and sets the
    // buttons, so each popup check that finds it locked repeats that work.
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
        // Must follow the reset, which puts the buttons into their waiting look and would
        // otherwise undo the locked one.
        ShowButtonsLocked();
    }
    return true;
}

Ref<IPopup> JigsawController::HandlePopupToShow()
{
    if (IsLockedAnsShouldSkip() || Record().GetIsCompleted())
        return nullptr;
    // Checked ahead of the online clock, so the ending of an unfinished puzzle can be shown
    // offline. The activator and the main panel need online time.
    if (TimeUntilEndOfEvent() <= TimeSpan() && Record().GetIsExpired())
        return GetEndedPanel();
    if (!GetAppTime().OnlineTimeConnected())
        return nullptr;
    if (CanActivatorBeShown())
        return GetActivatorPanel();
    if (Record().GetForceOpenView())
        return GetMainPanel();
    return nullptr;
}

void JigsawController::OnShowButtonClick()
{
    if (!IsLocked() && TimeUntilEndOfEvent() <= TimeSpan())
        return ShowEndedPanel();
    if (!IsLocked() && !CanActivatorBeShown() && !Record().GetWaitingStart())
        return ShowMainPanel();
    // Whatever was not caught above ends here, a locked event included.
    ShowActivatorPanel();
}

void JigsawController::ShowInfoView(bool animated)
{
    _ui.infoView->OnShow(animated);
}

// Rewards.

void JigsawController::GrantRewards(const RewardList& rewards)
{
    DataManager::Get()->UpdateUserInventoryFromRewards(rewards, false);
}

Task<> JigsawController::ShowVisualReward(RewardList receivedRewards, AnimationOrigin chestView)
{
    // Nothing is granted here. The list that the animation returns is cached, not the one passed
    // in. The parameters are held by value because the caller's objects may be gone by the time
    // the coroutine resumes.
    RewardList shown = co_await DuriRadiDurozavView::Get()->ShowChestAnimation(chestView, receivedRewards, false, {});
    CacheReceivedRewards(std::move(shown));
}

void JigsawController::CacheReceivedRewards(RewardList receivedRewards)
{
    // Merges with what is already cached instead of replacing it, so the rewards of two tiers
    // reached in one visit are both kept.
    BaseChallengeController::CacheReceivedRewards(
        InventoryManager::GroupTwoBaseRewardsLists(GetRewardsReceivedCache(), receivedRewards));
}

// Buttons.

Ref<JigsawHomeButton> JigsawController::HomeButton() const
{
    return GetChallengeHomeButton().As<JigsawHomeButton>();
}

Ref<JigsawHomeButton> JigsawController::ResultsButton() const
{
    return GetChallengeResultsButton().As<JigsawHomeButton>();
}

void JigsawController::SetButtonsWaitingStart(bool show) const
{
    ForEachButton<JigsawHomeButton>([show](JigsawHomeButton& button) { button.SetWaitingStart(show); });
}

void JigsawController::CheckButtonsForAttentionIcon() const
{
    ForEachButton<JigsawHomeButton>([](JigsawHomeButton& button) { button.CheckForAttentionIcon(); });
}

void JigsawController::ShowButtonsLocked() const
{
    ForEachButton<JigsawHomeButton>([](JigsawHomeButton& button) { button.ShowLocked(); });
}

void JigsawController::SetButtonsWillAnimateAndCollectablesAmount() const
{
    // One button at most gets the amount, the results one if it exists, so the same pieces are not
    // animated twice.
    if (const auto results = ResultsButton())
        results->SetWillAnimateAndCollectablesAmount();
    else if (const auto home = HomeButton())
        home->SetWillAnimateAndCollectablesAmount();
}

// Collectables.

void JigsawController::StartHandler()
{
    const JigsawDataManager& record = Record();
    // The expired flag stands for a puzzle in progress here. After a reset it is false, so no
    // collectables are handled until it is raised again.
    if (IsEventPeriodActive() && IsUnlocked() && record.GetIsExpired() && !record.GetIsCompleted())
        CollectablesManager::Get()->StartHandler(this);
}

void JigsawController::StopHandler()
{
    // Has no conditions, so a handler that was started is withdrawn even if the event has ended
    // since.
    CollectablesManager::Get()->StopHandler(this);
}

Ref<Collectable> JigsawController::GetCollectable()
{
    return CollectablesManager::CollectablesDatabase()->jigsawCollectable;
}

bool JigsawController::ShouldSpawnCollectable() const
{
    const JigsawDataManager& record = Record();
    // Placed and earned pieces both count. With 12 placed and 3 earned, owned is 15, and a current
    // maximum of 15 stops further collectables until that maximum rises. With none owned the first
    // is certain; in between, about 7 levels in 10 carry one.
    const int owned = static_cast<int>(record.GetClaimedPieces().size()) + record.GetAmountOfAvailablePieces();
    if (owned < 1)
        return true;
    return owned < _ui.header->GetCurrentMax() && Random::Value() <= SpawnChance;
}

std::vector<CollectableGameplayData> JigsawController::GetCollectablesGameplayData()
{
    // The chance is drawn last and anew on each call, so asking twice for one level can give
    // different answers.
    if (!GetAppTime().OnlineTimeConnected() || !IsActive() || !ShouldSpawnCollectable())
        return {};
    return {{.Collectable = GetCollectable(), .AmountToInstantiate = 1, .AmountMultiplier = 1}};
}

void JigsawController::NotifyCollectableObtained(int amount, int)
{
    if (amount <= 0)
        return;
    // The button is told before the machine adds the pieces, so that it can still read the earlier
    // count from the record.
    SetButtonsWillAnimateAndCollectablesAmount();
    _ui.machine->EarnAPiece(amount);
}

}
