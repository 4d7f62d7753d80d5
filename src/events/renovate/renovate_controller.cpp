/*
 * Runs the renovation event: it settles whether a period is open and with which theme, keeps the
 * buttons and popups in step with the saved record, and moves the player through the room's tiers.
 * UpdateDateData is the entry for time and configuration, and ends in UpdateEventData, which turns
 * the result into visible buttons or a reset. In levels, GetCollectablesGameplayData hands out
 * tools and NotifyCollectableObtained credits them to steps. In the room, a claimed step leads
 * through OnStepAnimationCompleted to FinishClaimedTier, which pays the tier and starts the next.
 * The data manager's record is the state they all share.
 */
#include "events/renovate/renovate_controller.h"

#include "analytics/api/challenge_events.h"
#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "events/challenge_analytics_gate.h"
#include "events/renovate/renovate_data_manager.h"
#include "events/renovate/renovate_event_content.h"
#include "events/renovate/renovate_event_loader.h"
#include "events/renovate/renovate_header.h"
#include "events/renovate/renovate_home_button.h"
#include "events/renovate/renovate_panels.h"
#include "events/renovate/renovate_properties.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/simplified_date_struct.h"
#include "metagame/clock/stored_end.h"
#include "metagame/collectables/collectable.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/dez_configs_updater.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "runtime/format.h"
#include "scenes/rewards/reward_animation_properties.h"

#include <limits>

namespace Tumbletile
{

namespace
{

// Looked up anew at each call and not kept. ContentArrived allows for a missing loader.
Ref<RenovateEventLoader> Loader()
{
    return RenovateEventLoader::Instance();
}

// False while the loader does not exist or its first load is still running. It serves both as the
// condition of the splash screen wait and as the guard for popups and tools in levels.
bool ContentArrived()
{
    const auto loader = Loader();
    return loader && loader->DidDoFirstLoad();
}

}

Ref<RenovateController> RenovateController::Get()
{
    return FindOnce<RenovateController>();
}

// The base class is built before the members, so it reads wiring.challenge before the wiring is
// moved into _ui.
RenovateController::RenovateController(Wiring wiring)
    : BaseChallengeController(wiring.challenge), _ui(std::move(wiring))
{
}

// The base goes first, as it takes over the two button managers. Afterwards a new remote
// configuration or a won level can refresh the event without a restart.
void RenovateController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    _ui.infoView->Initialise();
    _ui.extendView->Initialise();
    _collectableStepWithIconVariationIndex = {};
    if (const auto updater = DEZConfigsUpdater::Instance())
        updater->OnRemoteConfigUpdated.Add(this, &RenovateController::UpdateDateData);
    DataManager::Get()->LevelWon.Add(this, &RenovateController::OnGetOnlevelWon);
    // With no state stored yet, the same state is sent that OnComplete sends when a round is over.
    // OnComplete in turn reports an end only if this key exists.
    if (!Prefs::HasKey(StateKey))
        ChallengeAnalyticsGate::SendState(StateKey, "-2");
}

Ref<BaseChallengeProperties> RenovateController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().renovateProperties.As<RenovateProperties>();
}

// Throws instead of returning null, so callers can use the reference without checking it.
RenovateProperties& RenovateController::GetCastProperties() const
{
    const auto properties = GetProperties().As<RenovateProperties>();
    if (!properties)
        throw Exception("Renovate Challenge Properties is null");
    return *properties;
}

RenovateDataManager& RenovateController::Record() const
{
    return *GetDataManager().As<RenovateDataManager>();
}

// Null when there is no such button at the moment. Callers check each of the two buttons
// separately.
Ref<RenovateHomeButton> RenovateController::HomeButton() const
{
    return GetChallengeHomeButton().As<RenovateHomeButton>();
}

Ref<RenovateHomeButton> RenovateController::ResultsButton() const
{
    return GetChallengeResultsButton().As<RenovateHomeButton>();
}

// Once the event has been activated it stays unlocked, whatever the base rule says later. A
// configuration that asks for more does not take a started room away.
bool RenovateController::IsUnlocked() const
{
    return BaseChallengeController::IsUnlocked() || Record().GetEventActivated();
}

// The period.

void RenovateController::UpdateDateData()
{
    // Settles the period in a fixed order: mend the record, update its state, choose a theme if
    // one is missing, load that theme's content, then set the end. An empty _endOfEventTime stands
    // for no open period, and the branches that find none also let the player go on to gameplay.
    RenovateProperties& properties = GetCastProperties();
    const DynamicLevelActivation& settings = properties.dynamicLevelActivation;
    const DateTime now = GetAppTime().CurrentDateTime();
    const DateTime today = now.Date();
    RenovateDataManager& record = Record();
    if (!IsUnlocked())
    {
        _endOfEventTime = DateTime();
        WaitForContentLoadInSplashScreen(false);
    }
    else
    {
        const DateTime anchor = record.GetProperActivationDate(today);
        // Mending comes before the state is read, so that the comparison below sees a change of
        // period and not a repair.
        record.MendDamagedState(settings, now);
        const RenovateState before = record.GetState();
        const RenovateState state = record.UpdateState(settings, today);
        // An active period has a theme from its first day on. One found without (the choice of a save that stored
        // the state but not the theme) takes one now, or its content would never load.
        const bool chosen = state == RenovateState::Active && record.GetSelectedEvent().empty();
        if (chosen)
            ChooseTheme(anchor);
        // A change of state is stored at once, with the theme that it chose. Nothing else may be saved while the
        // event rests, and a rest that is not stored would begin anew at every launch, so that a started room would
        // never come back.
        if (state != before || chosen)
            record.Save();
        if (state != RenovateState::Active)
        {
            MendDamagedEnd(std::nullopt);
            _endOfEventTime = DateTime();
            WaitForContentLoadInSplashScreen(false);
        }
        else
        {
            // Needs the theme chosen above, so it cannot move ahead of ChooseTheme. The buttons
            // are refreshed after the load has been asked for, and the wait starts last.
            Loader()->LoadAssetsForEvent(properties.GetCurrentEventTheme(record.GetSelectedEvent()));
            for (const auto& button : {HomeButton(), ResultsButton()})
            {
                if (button)
                    button->UpdateButtonImageBasedOnEvent();
            }
            WaitForContentLoadInSplashScreen(true);

            // The end is the start plus the whole duration: a start on the 10th with 7 days ends
            // on the 17th. The period is open from the start until that end has passed.
            const DateTime start = settings.GetCurrentCycleStartDay(now, anchor);
            const DateTime end = start.AddDays(settings.durationDays);
            const bool open = start <= now && !StoredEnd::HasPassed(end);
            MendDamagedEnd(open ? std::optional(end) : std::nullopt);
            if (open)
            {
                // An expired record keeps the end it was stored with, and the running cycle gives
                // it no new one until a reset has cleared the flag.
                if (record.GetIsExpired())
                    _endOfEventTime = DateTime(record.GetEventEndTime());
                else
                    SetNewEndTime(end);
            }
        }
    }
    _dateDataUpdated = true;
    // Runs last on every path, because it shows or resets what the steps above have settled.
    UpdateEventData();
}

// Changes the record but does not save it; UpdateDateData does that together with the state. The
// index moves on for a regular theme and not for a seasonal one, so the regular turn waits: after
// index 4, a regular theme stores 5 and a seasonal one stores 4.
void RenovateController::ChooseTheme(DateTime anchor)
{
    RenovateDataManager& record = Record();
    int index = record.GetLastEventIndex();
    bool seasonal = false;
    std::string name = GetCastProperties().GetEventName(anchor, index, seasonal);
    // The themes take turns by the index's remainder, so one at the int's end starts them again.
    if (!seasonal)
        index = index < std::numeric_limits<int>::max() ? index + 1 : 0;
    record.SetLastEventIndex(index);
    record.SetSelectedEvent(std::move(name));
}

// Sorts the event into three cases: locked, period active and period over. Within an active period
// the buttons appear for a round that is not completed and has been shown once; otherwise they are
// disabled, unless the room is open, which leaves them as they are.
void RenovateController::UpdateEventData()
{
    RenovateDataManager& record = Record();
    if (IsLocked())
    {
        DevelopmentReset();
        if (!IsEventPeriodActive())
        {
            DisableButtonsOnScreen();
        }
        else
        {
            EnableButtonsOnScreen(false);
            for (const auto& button : {HomeButton(), ResultsButton()})
            {
                if (button)
                    button->ShowLocked();
            }
        }
        return;
    }
    if (IsEventPeriodActive())
    {
        if (!record.GetIsCompleted())
        {
            if (IsVisible())
                return;
            // Has to run before the flag below is read. If the stored end has passed, it resets
            // the record, which sets the flag to true again, and the code goes on to disable the
            // buttons.
            ApplySaveToButtons();
            if (!record.GetFirstTimeShowing())
            {
                EnableButtonsOnScreen(false);
                return;
            }
        }
        DisableButtonsOnScreen();
        return;
    }
    DisableButtonsOnScreen();
    if (IsVisible())
    {
        // The room is not shut while the player is in it. The ended panel follows when it is
        // closed.
        _ui.mainView->SetCustomOnCloseJustInCase([this] { ShowEndedPanel(); });
        return;
    }
    // An expired record is kept, since HandlePopupToShow still needs it to offer the ended panel.
    // Without one there is nothing left to tell the player, so the record starts afresh.
    if (!record.GetIsExpired())
    {
        DevelopmentReset();
        ChallengeAnalyticsGate::SendState(StateKey, "-2");
    }
}

void RenovateController::ApplySaveToButtons()
{
    // A stored end in the past belongs to an earlier round, whose progress must not appear on the
    // buttons of the present one.
    if (StoredEnd::HasPassed(DateTime(Record().GetEventEndTime())))
    {
        DisableButtonsOnScreen();
        DevelopmentReset();
        return;
    }
    SetButtonsWaitingStart(Record().GetWaitingStart());
    SetupButtonsCollectableSprites();
    CheckButtonsForAttentionIcon();
}

// Despite its name this is part of normal play: a locked event, an outdated save and an unexpired
// record after the period all come here. It puts the round back to its beginning but leaves the
// chosen theme and its index alone.
void RenovateController::DevelopmentReset()
{
    RenovateDataManager& record = Record();
    record.SetFirstTimeOfTheWeek(true);
    record.SetFirstTimeShowing(true);
    record.SetIsExpired(false);
    record.SetIsCompleted(false);
    record.SetWaitingStart(true);
    record.SetCurrentAnalyticsStep(-1);
    // Tier 0 with an empty step list is the mark of a fresh round. FinishClaimedTier relies on it
    // to avoid paying a tier that has not begun.
    record.SetTierData({.tierNumber = 0, .stepData = {}});
    SetButtonsWaitingStart(true);
    // Follows the new tier data, so that the previous amounts do not describe steps of the old
    // round. The save comes last and stores everything together.
    record.SyncTierDataWithPrevStepAmount();
    record.Save();
}

// Called by IncreaseTier once the tier number has passed the last one. The record stays marked as
// completed, which keeps popups away and the buttons disabled for the rest of the period.
void RenovateController::OnComplete()
{
    RenovateDataManager& record = Record();
    record.SetIsCompleted(true);
    record.SetIsExpired(false);
    DisableButtonsOnScreen();
    if (!Prefs::HasKey(StateKey))
        return;
    const std::string step = ToText(record.GetCurrentAnalyticsStep());
    // The end is reported with the last step reached before the stored state is replaced below.
    ChallengeAnalyticsGate::SendEnd(Report(step), {.result = step, .resultExtra = "", .endReason = "completed"});
    ChallengeAnalyticsGate::SendState(StateKey, "-2");
}

// Returns the activation date as text, not the start of the current cycle; the start serves to
// check that now lies within the period. It also asks for the theme's content, and throws when no
// period is open.
std::string RenovateController::FindCurrentActivePeriod()
{
    const DateTime now = GetAppTime().CurrentDateTime();
    const DateTime anchor = Record().GetProperActivationDate(now.Date());
    const DynamicLevelActivation& settings = GetCastProperties().dynamicLevelActivation;
    const DateTime start = settings.GetCurrentCycleStartDay(now, anchor);
    Loader()->LoadAssetsForEvent(GetCastProperties().GetCurrentEventTheme(Record().GetSelectedEvent()));
    if (now < start || StoredEnd::HasPassed(start.AddDays(settings.durationDays)))
        throw InvalidOperationException("i should get an activation date here for " + GetChallengeName());
    return SimplifiedDateStruct(anchor).AnalyticsString();
}

Analytics::ChallengeReport RenovateController::Report(std::string state) const
{
    Analytics::ChallengeReport report = ChallengeAnalyticsGate::ReportOf(StateKey, ChallengeName, 1, std::move(state));
    report.extraParameters = {{"theme_name", Record().GetSelectedEvent()}};
    return report;
}

// A win can be what unlocks the event, so the dates are worked out at once. After activation wins
// no longer matter here, which spares the work at each later level.
void RenovateController::OnGetOnlevelWon(bool won)
{
    if (won && IsUnlocked() && !Record().GetEventActivated())
        UpdateDateData();
}

// The content.

void RenovateController::WaitForContentLoadInSplashScreen(bool wait)
{
    // False opens the way to gameplay at once. True starts the wait, unless the way is already
    // open or a wait is running; UpdateDateData may call this again at each configuration update,
    // and the flag keeps that from starting a second routine.
    if (!wait)
        SetCanProceedToGameplay(true);
    if (CanProceedToGameplay() || _contentWaitRunning)
        return;
    _contentWaitRunning = true;
    StartRoutine(WaitForContent());
}

Task<> RenovateController::WaitForContent()
{
    // Ends when the content has arrived or the time is up. Gameplay is allowed in both cases, so a
    // failed download costs the player a limited delay and is logged as an error.
    const bool arrived = co_await WaitUntilOrTimeout(ContentArrived, WaitForContentLoadMaxSeconds);
    _contentWaitRunning = false;
    if (!arrived)
    {
        const std::string message = Format(WaitedTooLongMessage, WaitForContentLoadMaxSeconds);
        Debug::LogError(message);
        Debug::LogHandledException(HandledException(OperationCanceledException(message), message));
    }
    SetCanProceedToGameplay(true);
}

// The popups.

Ref<IPopup> RenovateController::HandlePopupToShow()
{
    // The order of the checks decides which popup wins. The ended panel comes before the online
    // check and so can appear offline, while the activator and the main panel need a connection.
    // The main panel opens by itself only if the record asks for it and the round has been
    // started.
    if (IsLocked())
    {
        DevelopmentReset();
        return nullptr;
    }
    if (!ContentArrived() || Record().GetIsCompleted())
        return nullptr;
    if (!IsEventPeriodActive() && Record().GetIsExpired())
        return GetEndedPanel();
    if (!GetAppTime().OnlineTimeConnected())
        return nullptr;
    if (CanActivatorBeShown())
        return GetActivatorPanel();
    if (Record().GetForceOpenView() && IsActive() && !Record().GetWaitingStart())
        return GetMainPanel();
    return nullptr;
}

void RenovateController::OnShowButtonClick()
{
    if (IsLocked())
        return ShowActivatorPanel();
    // A tap leads to the ended panel after the period, to the room once the round is started, and
    // to the activator in the remaining cases. A round still waiting for its start never opens the
    // room from here.
    if (!IsEventPeriodActive())
        ShowEndedPanel();
    else if (!CanActivatorBeShown() && !Record().GetWaitingStart())
        ShowMainPanel();
    else
        ShowActivatorPanel();
}

// Joins the new rewards to those already cached before storing them, so several tiers paid during
// one visit are handed on together.
void RenovateController::CacheReceivedRewards(RewardList receivedRewards)
{
    BaseChallengeController::CacheReceivedRewards(
        InventoryManager::GroupTwoBaseRewardsLists(GetRewardsReceivedCache(), receivedRewards));
}

// Tools in levels.

void RenovateController::StartHandler()
{
    if (IsEventPeriodActive() && IsUnlocked())
        CollectablesManager::Get()->StartHandler(this);
}

// Has no condition, unlike StartHandler: the period may run out during a level, and the handler
// must still be taken off.
void RenovateController::StopHandler()
{
    CollectablesManager::Get()->StopHandler(this);
}

Ref<Collectable> RenovateController::GetCollectable()
{
    return CollectablesManager::CollectablesDatabase()->renovateCollectable;
}

std::vector<CollectableGameplayData> RenovateController::GetCollectablesGameplayData()
{
    // Cleared before the early return, so a level without tools cannot credit steps from the
    // mapping of the level before.
    _collectableStepWithIconVariationIndex = {};
    std::vector<CollectableGameplayData> data;
    if (!GetAppTime().OnlineTimeConnected() || !IsActive() || !ContentArrived())
        return data;
    RenovateDataManager& record = Record();
    // Asks which tools this level holds, and passes the amounts each step has and needs as the
    // lookup requests them.
    const auto tools =
        GetCastProperties().GetCollectablesOfLevel(record.GetCurrentTierData().tierNumber, [&](int stepType) {
            const RenovateTierStepSaveData& step = record.GetStepData(stepType);
            return std::pair(step.currentAmount, step.requiredAmount);
        });
    const RenovateEventContent& content = *Loader()->EventContent();
    std::vector<Sprite> icons;
    // Every tool gets an icon, including those skipped below for a count under 1, so that a tool's
    // index is also its icon's index. With counts 2, 0 and 1 there are three icons, and the two
    // tools placed carry variations 0 and 2.
    for (const auto& [stepType, count] : tools)
        icons.push_back(content.GetSprite(stepType));
    const Ref<Collectable> collectable = GetCollectable();
    collectable->SetGroupIcon(content.Picture(content.eventConfiguration.uiGroupIcon));
    collectable->SetIconVariations(std::move(icons));
    for (std::size_t index = 0; index < tools.size(); ++index)
    {
        const auto [stepType, count] = tools[index];
        if (stepType == 1)
            break;
        if (count < 1)
            continue;
        const int variation = static_cast<int>(index);
        data.push_back({.Collectable = collectable,
                        .AmountToInstantiate = count,
                        .AmountMultiplier = 1,
                        .IconVariationIndex = variation});
        _collectableStepWithIconVariationIndex.Set(stepType, variation);
    }
    return data;
}

// Finds the step through the icon variation, which is all the level reports back. In the example
// with counts 2, 0 and 1, variation 2 credits the third tool's step. A variation that was not
// handed out changes nothing.
void RenovateController::NotifyCollectableObtained(int amount, int iconVariationIndex)
{
    for (const auto& [stepType, variation] : _collectableStepWithIconVariationIndex)
    {
        if (variation != iconVariationIndex)
            continue;
        // One button is told of the gain, the results button if there is one, so the same tools
        // are not announced on both. The record is raised after that.
        if (const auto results = ResultsButton())
            results->SetWillAnimateAndCollectablesAmount(stepType, amount);
        else if (const auto home = HomeButton())
            home->SetWillAnimateAndCollectablesAmount(stepType, amount);
        Record().IncreaseStepAmount(stepType, amount);
        return;
    }
}

// The room.

void RenovateController::EnsureTierRecords()
{
    // Calls GetStepData for its effect on the record and drops the result, so that each step the
    // configuration lists for this tier has an entry before the view or a payment reads them.
    RenovateDataManager& record = Record();
    for (const RenovateProperties::Step& step :
         GetCastProperties().GetTierOptionsBasedOnIndex(record.GetCurrentTierData().tierNumber).Steps)
        record.GetStepData(step.ItemType);
}

void RenovateController::SetupOpenRenovationEventView()
{
    EnsureTierRecords();
    // A claim is stored at once and its tier paid when the renovation has played, so a game closed in between comes
    // back with a tier whose steps are all claimed: pay it now.
    FinishClaimedTier();
    // Kept apart from the payment so that DebugMoveToNextTier can set up the room without paying
    // the tier.
    SetupRoomForOpening();
}

// Tells whether a tier was paid, in which case the reward path brings the bottom buttons back.
// Paying moves the record to the next tier in the same call, so a second call no longer finds the
// claimed steps and returns false.
bool RenovateController::FinishClaimedTier()
{
    const RenovateTierSaveData& tier = Record().GetCurrentTierData();
    // Past the last tier the room is finished, and a tier is paid only once. A tier without steps is one that a reset
    // has just begun, whose start step has yet to be offered.
    if (tier.stepData.empty() || !tier.AreAllTierStepsComplete() ||
        tier.tierNumber > GetCastProperties().GetMaximumTierID())
        return false;
    ShowRewardAndIncreaseTier(tier.tierNumber);
    return true;
}

void RenovateController::SetupRoomForOpening()
{
    // The finished room has no tier after its last, and shows what was done in the last.
    if (!Record().GetIsCompleted())
        EnsureTierRecords();
    SetupButtonsCollectableSprites();
    SetupRenovateView(true);
    // In tier 0 the bottom buttons stay away until the first step has been claimed and its tier
    // settled.
    if (Record().GetCurrentTierData().tierNumber == 0)
        _ui.mainView->ToggleBottomButtons(false);
}

// Does nothing until the event's content is loaded, because the view needs its configuration. It
// receives the current and the previous amounts, and the callbacks through which claims and
// finished animations come back to this class.
void RenovateController::SetupRenovateView(bool isOpen)
{
    const auto loader = Loader();
    if (!loader->EventContent())
        return;
    RenovateDataManager& record = Record();
    _ui.mainView->SetupRenovateView(
        record.GetCurrentTierData(), [this](int step) { OnStepClaimed(step); }, [this] { OnStepAnimationCompleted(); },
        record.GetCurrentTierData().tierNumber == GetCastProperties().GetMaximumTierID(), isOpen,
        record.GetPreviousTierStepAmounts(), [this](int step) { OnStepCollectedCollectablesAnimationCompleted(step); },
        loader->EventContent()->eventConfiguration);
}

void RenovateController::SetupEventViewButtons()
{
    SetupRenovateView(false);
}

// Brings the previous amounts level with the current ones before redrawing, which leaves no gain
// for the view to play.
void RenovateController::ResetRenovateView()
{
    Record().SyncTierDataWithPrevStepAmount();
    SetupRenovateView(false);
    CheckButtonsForAttentionIcon();
}

// Records the claim as soon as it is made and hides the bottom buttons while the renovation plays.
// OnStepAnimationCompleted is where they begin their way back.
void RenovateController::OnStepClaimed(int stepId)
{
    Record().SetStepAsClaimed(stepId);
    _ui.mainView->ToggleBottomButtons(false);
}

// A step that went from 2 to 5 keeps 2 as its previous amount until its animation has played. Then
// both are 5, and the next opening does not play the gain again.
void RenovateController::OnStepCollectedCollectablesAnimationCompleted(int step)
{
    Record().SyncStepPreviousAmountWithCurrentAmount(step);
}

void RenovateController::OnStepAnimationCompleted()
{
    // The room may have been opened again while the bar filled, and have paid the tier already.
    _ui.header->UpdateStill(true, [this] {
        // The buttons are shown here only if no tier was paid. After a payment they wait for the
        // chest, or return at once for a tier without rewards.
        if (!FinishClaimedTier())
            _ui.mainView->ToggleBottomButtons(true);
    });
}

void RenovateController::ShowRewardAndIncreaseTier(int tier)
{
    const RewardList rewards = GetCastProperties().GetRewardsBaseOnTierIndex(tier);
    if (rewards.empty())
    {
        // Without rewards there is no chest to wait for, so the buttons, the next tier and the
        // view follow directly.
        _ui.mainView->ToggleBottomButtons(true);
        IncreaseTier();
        SetupEventViewButtons();
        return;
    }
    // The goods and the next tier are stored in the same frame, before the chest opens: a game closed during the
    // animation has both, and cannot be paid again.
    DataManager::Get()->UpdateUserInventoryFromRewards(rewards, false);
    Task<RewardList> chest = DuriRadiDurozavView::Get()->ShowChestAnimation(
        RenovateProperties::GetChestViewBasedOnTierIndex(tier), rewards, false, {});
    // The view still shows the old tier while the chest plays. ShowVisualReward redraws it for the
    // new one afterwards.
    IncreaseTier();
    StartRoutine(ShowVisualReward(std::move(chest)));
}

// Takes the task by value, so the coroutine owns it for as long as it waits.
Task<> RenovateController::ShowVisualReward(Task<RewardList> chest)
{
    const RewardList received = co_await std::move(chest);
    _ui.mainView->ToggleBottomButtons(true);
    // The room hands what it received on when it closes. Once it is closed, the goods, which are the player's
    // already, are counted on the top bar at once.
    if (_ui.mainView->IsShowing())
        CacheReceivedRewards(received);
    else
        DuriRadiDurozavView::Get()->UpdateTopHudCoinsAndLives();
    SetupEventViewButtons();
}

// With a last tier of 5, going from 4 to 5 prepares the steps of tier 5, while going from 5 to 6
// has no steps to prepare and completes the event. The amounts are synced after the entries exist,
// so the new tier starts with no gain to animate.
void RenovateController::IncreaseTier()
{
    RenovateDataManager& record = Record();
    record.IncreaseTier();
    const int tier = record.GetCurrentTierData().tierNumber;
    if (tier <= GetCastProperties().GetMaximumTierID())
        EnsureTierRecords();
    record.SyncTierDataWithPrevStepAmount();
    if (tier > GetCastProperties().GetMaximumTierID())
        OnComplete();
    // Reached when tier 0 has just been finished, which happens once per round.
    if (tier == 1)
        _ui.infoView->OnShow(true);
}

void RenovateController::ShowInfoView(bool animated)
{
    _ui.infoView->OnShow(animated);
}

// The buttons.

void RenovateController::CheckButtonsForAttentionIcon()
{
    // Either button may be missing, so each is checked before use here and in the two methods
    // below.
    for (const auto& button : {HomeButton(), ResultsButton()})
    {
        if (button)
            button->CheckForAttentionIcon();
    }
}

void RenovateController::SetButtonsWaitingStart(bool waiting)
{
    for (const auto& button : {HomeButton(), ResultsButton()})
    {
        if (button)
            button->SetWaitingStart(waiting);
    }
}

void RenovateController::SetupButtonsCollectableSprites()
{
    for (const auto& button : {HomeButton(), ResultsButton()})
    {
        if (button)
            button->SetupCollectableSprites(Record().GetCurrentTierData());
    }
}

// For the test menu.

void RenovateController::AddFive()
{
    // Leaves the previous amounts as they are, whereas CompleteAllSteps syncs them before it
    // redraws the view.
    Record().AddFive();
    SetupEventViewButtons();
    CheckButtonsForAttentionIcon();
}

void RenovateController::CompleteAllSteps()
{
    Record().CompleteSteps();
    Record().SyncTierDataWithPrevStepAmount();
    SetupEventViewButtons();
    CheckButtonsForAttentionIcon();
}

void RenovateController::DebugMoveToNextTier()
{
    // Marks the steps as claimed directly, then follows the path of a real claim, so the tier is
    // paid through FinishClaimedTier when the bar is full.
    for (RenovateTierStepSaveData& step : Record().GetCurrentTierData().stepData)
        step.claimed = true;
    OnStepAnimationCompleted();
    // The bar is filling, and the tier is paid when it is full: the room's opening must not pay it before.
    SetupRoomForOpening();
}

}
