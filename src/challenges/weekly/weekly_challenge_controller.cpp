/*
 * Runs the weekly challenge: it starts a new week or resumes the stored one, supplies tokens to
 * levels, and records those collected. Progress lives in the data manager's record, and the home
 * banner, the results banner and the notch are refreshed from here after it changes. Either banner
 * may be missing, so calls to them go through helpers that check for null.
 */
#include "challenges/weekly/weekly_challenge_controller.h"

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenge_home_button.h"
#include "challenges/weekly/weekly_challenge_progress_notch.h"
#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "metagame/collectables/collectables_database.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "runtime/format.h"
#include "scenes/results/a_results_panel.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

using Banner = WeeklyChallengeHomeButton;

/// Up to this level, a level holds at least so many tokens.
constexpr int LastEarlyLevel = 16;
constexpr int FewestEarlyTokens = 3;

/// Marks one banner to play the gain, and brings the other up to date at once. Either may be empty.
void HandGainTo(const Ref<Banner>& playing, const Ref<Banner>& other)
{
    // The marked banner is not refreshed here, so it can still play the step from the old amount
    // to the new one.
    if (playing)
        playing->SetWillAnimate();
    if (other)
        other->SetupViewUi();
}

}

Ref<WeeklyChallengeController> WeeklyChallengeController::Get()
{
    return FindOnce<WeeklyChallengeController>();
}

WeeklyChallengeController::WeeklyChallengeController(Wiring wiring)
    : BaseChallengeController(std::move(wiring.challenge)), _progressNotch(std::move(wiring.progressNotch))
{
}

void WeeklyChallengeController::Initialise(Ref<ButtonScreenManager> home, Ref<ButtonScreenManager> results)
{
    BaseChallengeController::Initialise(std::move(home), std::move(results));
    _progressNotch->ForceUpdate();
    SetCanProceedToGameplay(true);
}

Ref<BaseChallengeProperties> WeeklyChallengeController::GetPropertiesFromConfiguration() const
{
    return GameConfiguration::Get().weeklyProperties.As<WeeklyChallengesProperties>();
}

const WeeklyChallengesProperties& WeeklyChallengeController::GetCastProperties() const
{
    return CastProperties<WeeklyChallengesProperties>("Weekly Challenge Properties is null");
}

WeeklyChallengeDataManager& WeeklyChallengeController::Record() const
{
    return DataManagerAs<WeeklyChallengeDataManager>();
}

Progress WeeklyChallengeController::TierProgress() const
{
    // Pairs the tokens held in the current tier with the number that this tier requires.
    const WeeklyChallengeReward& reward = GetCastProperties().GetTierReward(Record().GetCurrentChallengeRewardTier());
    return {Record().GetCurrentChallengeCollectables(), reward.collectablesRequired};
}

// The week.

void WeeklyChallengeController::UpdateDateData()
{
    // The index below is taken from the window's own day, not from the current time, so that
    // window and index belong to the same week.
    const ChallengeWindow window = GetCastProperties().WindowInWeekOf(GetAppTime().CurrentDateTime());
    const int week = GetAppTime().GetSpecifiedWeekIndex(window.day);
    // The progress is this week's when the stored week says so, or when the stored end is this window's: one of the
    // two spoilt does not start the week again.
    const bool sameWindow = Record().GetEventEndTime() == window.end.Ticks();
    // If the stored index is 41 and the new one 42, progress is cleared when the stored end
    // differs as well. With a lost index but a matching end, it is kept.
    if (week != Record().GetPreSavedWeekIndex() && !sameWindow)
    {
        DevelopmentReset();
        CloseAllPanels(false);
    }
    // This overwrites the index that the test above compares, so it has to come after it.
    Record().SetPreSavedWeekIndex(week);
    Debug::Log(Format("setting new endtime {0} for {1}", window.end, GetChallengeName()));
    SetPeriod(window);

    // While the challenge is on screen, the stored week is not loaded again under the player.
    if (IsVisible())
        Debug::Log("failed to update data because " + GetChallengeName() + " is on screen");
    else
        LoadWeeklySave();
}

void WeeklyChallengeController::DevelopmentReset()
{
    // Despite its name, this also runs whenever UpdateDateData finds a new week. The record is
    // cleared first, because the banners and the notch are refreshed at the end and should find
    // the empty progress. FirstTimeShowing makes the next press open the activator panel again.
    WeeklyChallengeDataManager& record = Record();
    record.SetIsCompleted(false);
    record.SetFirstTimeShowing(true);
    record.SetCurrentChallengeCollectables(0);
    record.SetCurrentChallengeRewardTier(0);
    record.SetAnimationFullyCompleted(false);
    SetWeeklyIndex(GetAppTime().GetCurrentWeekIndex());
    OnEachBanner(&Banner::SetupViewUi);
    _progressNotch->ForceUpdate();
}

void WeeklyChallengeController::LoadWeeklySave()
{
    // Takes the week stored as active, where the reset takes the current one, so a resumed
    // challenge keeps its theme.
    SetWeeklyIndex(Record().GetActiveWeekIndex());
    _progressNotch->ForceUpdate();
}

void WeeklyChallengeController::SetWeeklyIndex(int week)
{
    // The week's assets are requested and its index stored before the banners update, so that they
    // do not refresh for the previous week.
    WeeklyChallengeWeekLoader::Instance()->LoadAssetsForWeek(GetCastProperties().GetCurrentWeeklyChallenge(week));
    Record().SetWeeklyIndex(week);
    OnEachBanner(&Banner::UpdateView);
    OnEachBanner(&Banner::UpdateIconView);
}

void WeeklyChallengeController::OnComplete()
{
    BaseChallengeController::OnComplete();
    _progressNotch->ForceUpdate();
}

// Tokens.

void WeeklyChallengeController::StartHandler()
{
    // StopHandler has no such test, so a handler that was registered while the challenge was
    // active can still be removed after it ends.
    if (IsActive())
        CollectablesManager::Get()->StartHandler(this);
}

void WeeklyChallengeController::StopHandler()
{
    CollectablesManager::Get()->StopHandler(this);
}

Ref<Collectable> WeeklyChallengeController::GetCollectable()
{
    return CollectablesManager::CollectablesDatabase()->weeklyChallengeCollectable;
}

std::vector<CollectableGameplayData> WeeklyChallengeController::GetCollectablesGameplayData()
{
    Debug::Log("trying to add weekly tokens");
    if (!IsActive())
    {
        Debug::Log("didnt add weekly tokens, event was not active");
        return {};
    }
    const auto hub = DataManager::Get();
    int amount = GetCastProperties().tokenAmountProbabilities.GetRandomAmount();
    // At level 16 a roll of 1 becomes 3, while at level 17 it stays 1. The floor applies to the
    // tokens placed; doubling is passed on separately as a multiplier, so 3 tokens then count as
    // 6.
    if (hub->GlobalLevelIndex() <= LastEarlyLevel)
        amount = std::max(amount, FewestEarlyTokens);
    const int multiplier = hub->GetUnlimitedStateOf(ConstantsDEZ::DOUBLE_WEEKLY_TOKENS_KEY) ? 2 : 1;
    return {{.Collectable = GetCollectable(), .AmountToInstantiate = amount, .AmountMultiplier = multiplier}};
}

void WeeklyChallengeController::NotifyCollectableObtained(int amount, int)
{
    // The record takes the amount first, so a banner refreshed below shows the new total.
    // OnComplete is handed over as a callback for the record to call.
    Record().OnCollectWeeklyChallengeCollectable(amount, [this] { OnComplete(); });
    // If there is a results banner, it plays the gain and the home banner jumps to the new state.
    // Otherwise the home banner plays it.
    if (ResultsBanner())
        HandGainTo(ResultsBanner(), HomeBanner());
    else
        HandGainTo(HomeBanner(), nullptr);
}

// Views.

Ref<IPopup> WeeklyChallengeController::HandlePopupToShow()
{
    // The banners are brought up to date even if no popup follows; null means there is none to
    // show.
    OnEachBanner(&Banner::UpdateView);
    if (!CanActivatorBeShown())
        return nullptr;
    OnEachBanner(&Banner::UpdateIconView);
    return GetActivatorPanel();
}

void WeeklyChallengeController::OnShowButtonClick()
{
    // A completed week ignores the press. Otherwise the views are refreshed before a panel opens:
    // the activator on the first showing, the main panel after that.
    if (Record().GetIsCompleted())
        return;
    OnEachBanner(&Banner::UpdateView);
    OnEachBanner(&Banner::UpdateIconView);
    _progressNotch->ForceUpdate();
    if (Record().GetFirstTimeShowing())
        ShowActivatorPanel();
    else
        ShowMainPanel();
}

Task<std::optional<BaseReward>> WeeklyChallengeController::DebugWeeklyAnimation()
{
    const auto results = ResultsBanner();
    // The results banner plays only while its panel is open; in other cases the home banner does.
    // If the chosen banner is missing, the result is empty.
    const bool isOnResults = results && results->Owner()->GetInParent<AResultsPanel>()->IsOpen();
    const auto playing = isOnResults ? results : HomeBanner();
    HandGainTo(playing, isOnResults ? HomeBanner() : results);
    if (!playing)
        co_return std::nullopt;
    co_return co_await playing->WeeklyAnimation(true);
}

Ref<Banner> WeeklyChallengeController::HomeBanner() const
{
    return GetChallengeHomeButton().As<Banner>();
}

Ref<Banner> WeeklyChallengeController::ResultsBanner() const
{
    return GetChallengeResultsButton().As<Banner>();
}

void WeeklyChallengeController::OnEachBanner(void (Banner::*operation)()) const
{
    for (const auto& banner : {HomeBanner(), ResultsBanner()})
    {
        // Takes a member function without arguments, such as UpdateView, and skips a banner that
        // is absent or of another type.
        if (banner)
            std::invoke(operation, *banner);
    }
}

}
