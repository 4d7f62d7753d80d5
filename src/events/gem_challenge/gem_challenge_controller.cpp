/*
 * Runs a weekly event in which gems fill a bronze, a silver and a gold chest, claimed in that
 * order. UpdateDateData finds the week's window and its end, and UpdateEventData then decides
 * whether the buttons show, the record is reset or a finished run waits to be closed. Gems enter
 * through CollectGems and chests are paid by Claim; both change the stored record and then call
 * UpdateView, which redraws from it. In that record GetIsExpired is true from OnActivateChallenge
 * until the run is completed, closed or reset, so it marks a run that has been started.
 */
#include "events/gem_challenge/gem_challenge_controller.h"

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "events/challenge_analytics_gate.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/gem_challenge/gem_challenge_home_button.h"
#include "events/gem_challenge/gem_challenge_properties.h"
#include "events/gem_challenge/gem_challenge_reward_manager.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/simplified_date_struct.h"
#include "metagame/clock/stored_end.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/format.h"
#include "runtime/rounding.h"
#include "scenes/rewards/reward_animation_properties.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr const char* ChallengeName = "GemChallenge";
/// A level in the first days of the week holds at least so many gems.
constexpr int FewestEarlyGems = 2;

// The clamp matters for the later chests: with 5 gems held and a bronze chest of 10, the silver
// share is computed from -5 and becomes 0. required must be above 0. The casts keep the division
// from rounding down to 0 before the chest is full.
float Fraction(int held, int required)
{
    return std::clamp(static_cast<float>(held) / static_cast<float>(required), 0.0f, 1.0f);
}

}

Ref<GemChallengeController> GemChallengeController::Get()
{
    return FindOnce<GemChallengeController>();
}

// wiring.challenge is handed on before wiring is moved from, because a base is initialised before
// the members.
GemChallengeController::GemChallengeController(Wiring wiring)
    : BaseChallengeController(wiring.challenge), _ui(std::move(wiring))
{
}

void GemChallengeController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    OnEventInitialise.Invoke();
    // With no state stored yet, the same "-2" is sent that OnComplete and EndExpiredWeek send
    // after a run has ended.
    if (!Prefs::HasKey(StateKey))
        ChallengeAnalyticsGate::SendState(StateKey, "-2");
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> GemChallengeController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().gemProperties.As<GemChallengeProperties>();
}

const GemChallengeProperties& GemChallengeController::GetCastProperties() const
{
    return CastProperties<GemChallengeProperties>("Gem Challenge Properties is null");
}

GemChallengeDataManager& GemChallengeController::Record() const
{
    return DataManagerAs<GemChallengeDataManager>();
}

int GemChallengeController::TokensHeld()
{
    return GemChallengeDataManager::Get()->GetTokensHeld();
}

void GemChallengeController::SetTokensHeld(int tokens)
{
    GemChallengeDataManager::Get()->SetTokensHeld(tokens);
}

// The week.

void GemChallengeController::UpdateDateData()
{
    // The buttons go off first, and UpdateEventData at the end switches them on again if the event
    // is to be seen.
    DisableButtonsOnScreen();
    // Read once, so that the window and the tests of whether it is open use the same moment.
    const DateTime now = GetAppTime().CurrentDateTime();
    const ChallengeWindow window = GetCastProperties().WindowInWeekOf(now);
    _eventStartDate = window.activation.Date();
    // Comes before the stored end is read below. Outside an open window there is no end to put in
    // place of a damaged one, hence the empty optional.
    MendDamagedEnd(window.IsOpenNow(now) ? std::optional(EndOfDamagedRecordsWindow(window)) : std::nullopt);
    if (window.IsOpenNow(now))
    {
        Debug::Log(Format("setting new endtime {0} for {1}", window.end, GetChallengeName()));
        if (Record().GetIsExpired())
        {
            // A started run keeps the end it was stored with. If it began last week and the player
            // comes back in this one, its end lies in the past, and UpdateEventData treats it as a
            // run to be closed instead of stretching it into the new week.
            _endOfEventTime = DateTime(Record().GetEventEndTime());
        }
        else
        {
            // A week completed with its gold chest is over once its end has passed. When the next week follows
            // without a gap, no check falls between the two to start it anew: it starts here, before the new end
            // takes the old one's place. An end stored at or before this window's midnight is an earlier window's.
            if (Record().GetIsCompleted() && Record().GetEventEndTime() <= window.day.Ticks())
                DevelopmentReset();
            SetNewEndTime(window.end);
        }
    }
    else
    {
        // An empty end leaves no time, so UpdateEventData below takes its first branch.
        _endOfEventTime = DateTime();
    }
    _activationTime = window.activation;
    _minimumStartHours = window.minimumStartHours;
    _dateDataUpdated = true;
    // Last, because it judges the end that has just been set.
    UpdateEventData();
}

void GemChallengeController::UpdateEventData()
{
    // When time is up, a started run keeps its gems and its button, so that the player can still
    // open the ended popup. Without a started run there is nothing to show: the record is emptied
    // and the panels close.
    if (TimeUntilEndOfEvent() <= TimeSpan())
    {
        if (Record().GetIsExpired())
        {
            EnableButtonsOnScreen(false);
            LoadGemData();
            return;
        }
        Debug::Log("failed to update data because " + GetChallengeName() + " remaining time is less than 0");
        DisableButtonsOnScreen();
        DevelopmentReset();
        CloseAllPanels(false);
        return;
    }
    // A panel that the player is looking at is left as it is; a later update catches up.
    if (IsVisible())
    {
        Debug::Log("failed to update data because " + GetChallengeName() + " is on screen");
        return;
    }
    // The end stays as it was stored when the week's window was set: what is left is real time, and a reading of the
    // local clock plus it would move the end at each update by a change of summer time or zone, or by a frame.
    if (Record().GetIsCompleted())
        return DisableButtonsOnScreen();
    // Comes before the test of GetFirstTimeShowing, as it may reset the record and so set that
    // flag. The button then stays hidden until OnActivateChallenge clears it.
    LoadGemData();
    if (Record().GetFirstTimeShowing())
        DisableButtonsOnScreen();
    else
        EnableButtonsOnScreen(false);
}

void GemChallengeController::LoadGemData()
{
    // The record is worth drawing while its end lies ahead or its run is still open. Otherwise it
    // is left over from an earlier week and is emptied.
    if (!StoredEnd::HasPassed(DateTime(Record().GetEventEndTime())) || Record().GetIsExpired())
        UpdateView(true, false);
    else
        DevelopmentReset();
}

void GemChallengeController::OnActivateChallenge()
{
    // Starts a run with an empty record. The first-time flag is cleared, which lets
    // UpdateEventData show the buttons from now on.
    GemChallengeDataManager& record = Record();
    // The floor on gems holds up to and including this level, counted from the level at which the
    // run starts.
    record.SetLevelToKeepForcingMinimumTokens(DataManager::Get()->GlobalLevelIndex() +
                                              GemChallengeData::LevelsWithFewestEarlyGems);
    record.SetTokensHeld(0);
    record.SetIsExpired(true);
    record.SetBronzeClaimed(false);
    record.SetSilverClaimed(false);
    record.SetGoldClaimed(false);
    record.SetFirstTimeShowing(false);
    record.SetIsCompleted(false);
    // CollectGems refuses gems when the clock reads earlier than this time. An hour back leaves
    // room for a small step of the clock: a run started at 12:00 takes gems from 11:00 on.
    record.SetLastTimeTokenCollected(GetAppTime().CurrentDateTime().AddHours(-1).Ticks());
    UpdateView(true, false);
    OnEventReset.Invoke();
    EnableButtonsOnScreen(false);

    // Throws outside an open window. The period is stored before the start is reported, because
    // the report is built with the same StateKey.
    const std::string period = FindCurrentActivePeriod();
    Prefs::SetString(StateKey, period);
    ChallengeAnalyticsGate::SendStart(Report("0"));
}

// Part of normal play too, in spite of its name: the date updates, the button and the end of a
// week call it. Unlike OnActivateChallenge it leaves no run open and sets the first-time flag, so
// that the event can be offered anew. The stored end is not touched.
void GemChallengeController::DevelopmentReset()
{
    GemChallengeDataManager& record = Record();
    record.SetTokensHeld(0);
    record.SetIsExpired(false);
    record.SetBronzeClaimed(false);
    record.SetSilverClaimed(false);
    record.SetGoldClaimed(false);
    record.SetFirstTimeShowing(true);
    record.SetIsCompleted(false);
    record.SetLastTimeTokenCollected(0);
    UpdateView(true, false);
    OnEventReset.Invoke();
}

void GemChallengeController::OnComplete()
{
    // Completed and no longer open: UpdateEventData then hides the buttons for the rest of the
    // window, and HandlePopupToShow does not offer the ended popup.
    Record().SetIsCompleted(true);
    Record().SetIsExpired(false);
    DisableButtonsOnScreen();
    if (!Prefs::HasKey(StateKey))
        return;
    const std::string held = ToText(TokensHeld());
    ChallengeAnalyticsGate::SendEnd(Report(held), {.result = "3", .resultExtra = held, .endReason = "completed"});
    ChallengeAnalyticsGate::SendState(StateKey, "-2");
}

void GemChallengeController::EndExpiredWeek()
{
    // The gems and the claimed chests must be reported before DevelopmentReset empties them.
    // ForceUpdateData comes last, so that it finds an empty record and can set up a window that is
    // already open.
    Record().SetIsExpired(false);
    if (Prefs::HasKey(StateKey))
    {
        const std::string held = ToText(TokensHeld());
        ChallengeAnalyticsGate::SendEnd(
            Report(held), {.result = ToText(GetStateFromChests()), .resultExtra = held, .endReason = "expired"});
        ChallengeAnalyticsGate::SendState(StateKey, "-2");
    }
    DisableButtonsOnScreen();
    DevelopmentReset();
    ForceUpdateData();
}

std::string GemChallengeController::FindCurrentActivePeriod() const
{
    const DateTime now = GetAppTime().CurrentDateTime();
    const ChallengeWindow window = GetCastProperties().WindowInWeekOf(now);
    // Callers need an open window, since outside one there is no period to name. The period is
    // named by the window's day, not by its activation time.
    if (!window.IsOpenNow(now))
        throw Exception("i should get an activation date here for " + GetChallengeName());
    return SimplifiedDateStruct(window.day).AnalyticsString();
}

Analytics::ChallengeReport GemChallengeController::Report(std::string state) const
{
    return ChallengeAnalyticsGate::ReportOf(StateKey, ChallengeName, 1, std::move(state));
}

// The popups.

Ref<IPopup> GemChallengeController::HandlePopupToShow()
{
    // The activator has precedence. The ended popup needs a run that was started and whose period
    // is over; a player who never started one does not get it.
    if (CanActivatorBeShown())
        return GetActivatorPanel();
    if (!IsEventPeriodActive() && Record().GetIsExpired())
        return GetEndedPanel();
    return nullptr;
}

void GemChallengeController::OnShowButtonClick()
{
    // The order of the tests decides what a tap does: once the period is over it shows the ended
    // panel, even if a chest is full. During the period a full chest is claimed by the tap itself,
    // without the main panel.
    UpdateMainPanel();
    if (!IsEventPeriodActive())
    {
        ShowEndedPanel();
        DisableButtonsOnScreen();
        DevelopmentReset();
    }
    else if (ShouldShowForGift())
    {
        ClaimReward();
    }
    else if (CanActivatorBeShown())
    {
        ShowActivatorPanel();
    }
    else
    {
        ShowMainPanel();
    }
}

// Gems.

void GemChallengeController::StartHandler()
{
    // Outside the event, or before it is unlocked, no handler is registered.
    if (IsEventPeriodActive() && IsUnlocked())
        CollectablesManager::Get()->StartHandler(this);
}

void GemChallengeController::StopHandler()
{
    CollectablesManager::Get()->StopHandler(this);
}

Ref<Collectable> GemChallengeController::GetCollectable()
{
    return CollectablesManager::CollectablesDatabase()->gemCollectable;
}

std::vector<CollectableGameplayData> GemChallengeController::GetCollectablesGameplayData()
{
    // No gems are placed in a level without a connected clock or while the event is not active.
    if (!GetAppTime().OnlineTimeConnected() || !IsActive())
        return {};
    const AmountProbability& table = GetCastProperties().gemsAmountProbability;
    int amount = table.GetRandomAmount();
    if (Record().GetLevelToKeepForcingMinimumTokens() >= DataManager::Get()->GlobalLevelIndex())
    {
        // A table whose largest amount is below the floor keeps that amount as the floor.
        const int most = table.GetMaxAmount();
        // With a largest amount of 5, a draw of 0 or 1 becomes 2. With a largest amount of 1 the
        // lower bound drops to 1 as well, since std::clamp needs a lower bound that is not above
        // the upper one.
        amount = std::clamp(amount, std::min(FewestEarlyGems, most), most);
    }
    return {{.Collectable = GetCollectable(), .AmountToInstantiate = amount, .AmountMultiplier = 1}};
}

void GemChallengeController::NotifyCollectableObtained(int amount, int)
{
    CollectGems(amount, false);
}

// Gems count only within the period and when the clock has not gone back behind the last stored
// time. Others are dropped without a message.
void GemChallengeController::CollectGems(int amount, bool instant)
{
    if (IsEventPeriodActive() && GetAppTime().CurrentDateTime().Ticks() >= Record().GetLastTimeTokenCollected())
        IncreaseToken(amount, instant);
}

void GemChallengeController::IncreaseToken(int amount, bool instant)
{
    GemChallengeDataManager& record = Record();
    // Saturates, so that a very large amount stops at the limit of int and does not wrap to a
    // negative count.
    record.SetTokensHeld(AddSaturated(record.GetTokensHeld(), amount));
    // Gems past a full bronze or silver chest are dropped until it is claimed.
    if (ShouldShowForGift())
    {
        // With chests of 10 and 20, 8 held plus 5 is cut to 10 while bronze is unclaimed. After
        // that claim, 28 plus 5 is cut to 30. Gems past the gold chest are not cut.
        if (!record.GetBronzeClaimed())
            record.SetTokensHeld(Required(Chest::Bronze));
        else if (!record.GetSilverClaimed())
            record.SetTokensHeld(Required(Chest::Bronze) + Required(Chest::Silver));
    }
    record.SetLastTimeTokenCollected(GetAppTime().CurrentDateTime().Ticks());
    ChallengeAnalyticsGate::SendState(StateKey, ToText(record.GetTokensHeld()));
    UpdateView(instant, false);
}

// Chests.

int GemChallengeController::Required(Chest chest) const
{
    return ChestOf(chest).requiredGems;
}

const GemChest& GemChallengeController::ChestOf(Chest chest) const
{
    const GemChallengeProperties& properties = GetCastProperties();
    switch (chest)
    {
    case Chest::Bronze:
        return properties.bronzeChest;
    case Chest::Silver:
        return properties.silverChest;
    case Chest::Gold:
        break;
    }
    // Gold is returned after the switch, so that there is a value on every path.
    return properties.goldChest;
}

bool GemChallengeController::IsClaimed(Chest chest) const
{
    switch (chest)
    {
    case Chest::Bronze:
        return Record().GetBronzeClaimed();
    case Chest::Silver:
        return Record().GetSilverClaimed();
    case Chest::Gold:
        break;
    }
    return Record().GetGoldClaimed();
}

std::optional<GemChallengeController::Chest> GemChallengeController::NextChest() const
{
    // The fixed order is what makes the chests follow one another: silver cannot be claimed before
    // bronze.
    for (const Chest chest : {Chest::Bronze, Chest::Silver, Chest::Gold})
    {
        if (!IsClaimed(chest))
            return chest;
    }
    return std::nullopt;
}

int GemChallengeController::GetStateFromChests() const
{
    // Gives the highest claimed chest as 3, 2 or 1, and 0 for none. Testing from gold down is
    // enough because chests are claimed in order.
    if (IsClaimed(Chest::Gold))
        return 3;
    if (IsClaimed(Chest::Silver))
        return 2;
    return IsClaimed(Chest::Bronze) ? 1 : 0;
}

bool GemChallengeController::ShouldShowForGift() const
{
    // Claims do not use up gems, so the requirements add up. With chests of 10, 20 and 30, bronze
    // is full at 10 held, silver at 30 and gold at 60.
    const int held = TokensHeld();
    const int bronze = Required(Chest::Bronze);
    const int silver = Required(Chest::Silver);
    return (held >= bronze && !IsClaimed(Chest::Bronze)) || (held - bronze >= silver && !IsClaimed(Chest::Silver)) ||
           (held - bronze - silver >= Required(Chest::Gold) && !IsClaimed(Chest::Gold));
}

// The share of the next unclaimed chest alone. With chests of 10 and 20, bronze claimed and 15
// held, it is (15 - 10) / 20 = 0.25. It falls back to 0 once all are claimed.
float GemChallengeController::GetFillAmount() const
{
    const int held = TokensHeld();
    const int bronze = Required(Chest::Bronze);
    const int silver = Required(Chest::Silver);
    if (!IsClaimed(Chest::Bronze))
        return Fraction(held, bronze);
    if (!IsClaimed(Chest::Silver))
        return Fraction(held - bronze, silver);
    if (!IsClaimed(Chest::Gold))
        return Fraction(held - bronze - silver, Required(Chest::Gold));
    return 0;
}

void GemChallengeController::ClaimReward()
{
    StartRoutine(Claim());
}

Task<> GemChallengeController::Claim()
{
    // Tested again here, since a second tap may come after the chest has been claimed. Such a call
    // just redraws the views.
    const std::optional<Chest> chest = NextChest();
    if (!chest || !ShouldShowForGift())
    {
        UpdateView(true, true);
        co_return;
    }
    // The flag, the goods and, for the gold chest, the end of the week are stored in one frame, before the chest
    // opens on the screen: a game closed during the animation has them all, and cannot claim again.
    const RewardList rewards = GemChallengeRewardManager::DrawChest(ChestOf(*chest));
    switch (*chest)
    {
    case Chest::Bronze:
        Record().SetBronzeClaimed(true);
        // Started and not awaited, so the views below show the claimed chest while it is still
        // opening.
        StartRoutine(GemChallengeRewardManager::ShowVisualReward(AnimationOrigin::GEM_BRONZE, rewards));
        break;
    case Chest::Silver:
        Record().SetSilverClaimed(true);
        StartRoutine(GemChallengeRewardManager::ShowVisualReward(AnimationOrigin::GEM_SILVER, rewards));
        break;
    case Chest::Gold:
        Record().SetGoldClaimed(true);
        {
            Task<> opening = GemChallengeRewardManager::ShowVisualReward(AnimationOrigin::GEM_GOLD, rewards);
            // The week is closed and the views are redrawn before the await. Moved behind it, they
            // would depend on the animation being played to its end.
            OnComplete();
            UpdateView(true, true);
            co_await opening;
        }
        co_return;
    }
    UpdateView(true, true);
}

// Views.

void GemChallengeController::UpdateView(bool instant, bool skipAnimation)
{
    // Everything is drawn from the record, so a change must be stored before this is called.
    UpdateButtonsView(instant, GetFillAmount(), skipAnimation);
    UpdateMainPanel();
    UpdatePanelFillBar();
    ChestsUnlock();
}

void GemChallengeController::UpdateButtonsView(bool instant, float fill, bool skipAnimation) const
{
    // Just one button gets the full update. When the results button exists it takes it, and the
    // home button has its bar and chest set to the same fill.
    if (const auto results = ResultsButton())
    {
        results->UpdateView(instant, fill, skipAnimation);
        if (const auto home = HomeButton())
            home->UpdateCircularBarAndChest(fill);
    }
    else if (const auto home = HomeButton())
    {
        home->UpdateView(instant, fill, skipAnimation);
    }
}

void GemChallengeController::UpdateMainPanel() const
{
    const int held = TokensHeld();
    int goal = 0;
    int left = 0;
    for (const Chest chest : {Chest::Bronze, Chest::Silver, Chest::Gold})
    {
        // goal is the running sum up to the first unclaimed chest. With chests of 10 and 20,
        // bronze claimed and 15 held, 30 - 15 = 15 are left. A surplus counts as 0, and so does
        // having claimed everything.
        goal += Required(chest);
        if (!IsClaimed(chest))
        {
            left = std::max(goal - held, 0);
            break;
        }
    }
    _ui.howManyLeftText->SetLocalizationKey(HowManyLeftKey, HowManyLeftFallback, {ToText(left)});
}

void GemChallengeController::UpdatePanelFillBar() const
{
    const int held = TokensHeld();
    const int bronze = Required(Chest::Bronze);
    const int silver = Required(Chest::Silver);
    // With chests of 10, 20 and 30 and 15 held, the bars read 1, 0.25 and 0. The second and third
    // bars stay hidden until the chest before them is claimed.
    _ui.fillBars[0]->SetFillAmount(Fraction(held, bronze));
    _ui.fillBars[1]->SetFillAmount(Fraction(held - bronze, silver));
    _ui.fillBars[2]->SetFillAmount(Fraction(held - bronze - silver, Required(Chest::Gold)));
    _ui.fillBars[1]->Owner()->SetActive(IsClaimed(Chest::Bronze));
    _ui.fillBars[2]->Owner()->SetActive(IsClaimed(Chest::Silver));
}

void GemChallengeController::ChestsUnlock() const
{
    // chestImages is indexed by the enum's value, so its order must match that of Chest. An image
    // shows until its chest is claimed.
    for (const Chest chest : {Chest::Bronze, Chest::Silver, Chest::Gold})
        _ui.chestImages[static_cast<int>(chest)]->SetActive(!IsClaimed(chest));
}

// Can be empty, as can the results button, so UpdateButtonsView tests both before using them.
Ref<GemChallengeHomeButton> GemChallengeController::HomeButton() const
{
    return GetChallengeHomeButton().As<GemChallengeHomeButton>();
}

Ref<GemChallengeHomeButton> GemChallengeController::ResultsButton() const
{
    return GetChallengeResultsButton().As<GemChallengeHomeButton>();
}

}
