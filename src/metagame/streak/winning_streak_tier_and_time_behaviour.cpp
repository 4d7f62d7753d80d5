/*
 * Counts wins toward a list of tiers and grants a timed reward for each one completed.
 * `IncreaseStreak` lets the hidden wins pass first and then hands each further win to `CountWin`.
 * While the streak timer runs, the completed tiers are the current streak and put collectables
 * into levels; its end calls `ResetCompletelyOrCurrentWinningStreak`. `Initialize` has to come
 * first, since it fetches the timer that `Load` and the getters use.
 */
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"

#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"
#include "metagame/timers/base_timer_controller.h"

#include <algorithm>

namespace Tumbletile
{

void WinningStreakTierUnlockActiveTime::Fields(JsonFields& field)
{
    field.Required("levelsToUnlock", levelsToUnlock);
    // `GetFillBarProgress` divides by this number, so 0 must not get through.
    if (levelsToUnlock < 1)
        throw JsonException("a tier needs at least one win");
}

void WinningStreakTierAndTimeBehaviour::Initialize()
{
    _data = {};
    _completedHiddenLevels = 0;
    _streakTimer = DataManager::Get()->GetUnlimitedTimerOf(ConstantsDEZ::WINNING_STREAK_KEY);
    _streakTimer->onTimerComplete.Add(this, &WinningStreakTierAndTimeBehaviour::ResetCompletelyOrCurrentWinningStreak);
}

int WinningStreakTierAndTimeBehaviour::GetCurrentWinningStreak() const
{
    // After two tiers a running reward gives 2. When it ends, `currentWinningStreak` is 0 while
    // `tierCompleted` may still be 2, so the two are kept apart.
    return _streakTimer->IsRunning() ? _data.tierCompleted : _data.currentWinningStreak;
}

void WinningStreakTierAndTimeBehaviour::IncreaseStreak()
{
    if (AllTiersCompleted())
        return;
    ++_completedHiddenLevels;
    // With the default of 5, wins 1 to 4 only raise the counter, win 5 queues the popup and win 6
    // is the first to be counted.
    if (_completedHiddenLevels == _noOfHiddenLevelsToShowPopup)
        DuriRadiDurozavEventsManager::Get()->AddWinningStreakActivationPopupToQueue();
    else if (_completedHiddenLevels > _noOfHiddenLevelsToShowPopup)
        CountWin();
}

void WinningStreakTierAndTimeBehaviour::CountWin()
{
    const int progress = ++_data.currentLevelProgress;
    // The search begins at the tier in progress, so completed tiers cannot match again. With tiers
    // that need 2 and 3 wins, the second counted win completes the first tier and puts progress
    // back to 0, and three more complete the second.
    const auto reached = std::find_if(_tiers.begin() + _data.tierCompleted, _tiers.end(),
                                      [progress](const auto& tier) { return tier.levelsToUnlock <= progress; });
    if (reached == _tiers.end())
        return;

    _data.currentLevelProgress = 0;
    _data.currentWinningStreak = ++_data.tierCompleted;
    const BaseReward& reward = _tierRewards.at(reached - _tiers.begin());
    DataManager::Get()->UpdateUserInventoryFromRewards({reward}, false);
}

void WinningStreakTierAndTimeBehaviour::ResetStreak()
{
    ResetLevelsProgress();
    // While a reward runs, only the progress is lost. This path does not store anything; the
    // controller's `ResetStreak` saves afterwards.
    if (_streakTimer->IsRunning())
        return;
    _data.currentWinningStreak = 0;
    _data.tierCompleted = 0;
    // Comes after the fields are cleared, so listeners that read the streak see 0.
    OnStreakResetCompletely.Invoke();
    Save();
}

void WinningStreakTierAndTimeBehaviour::ResetCompletelyOrCurrentWinningStreak()
{
    if (AllTiersCompleted())
    {
        // The timer stops itself before it notifies, so `ResetStreak` does not take its early
        // return here and the tiers start again from 0.
        ResetStreak();
        return;
    }
    _data.currentWinningStreak = 0;
    OnCurrentWinningStreakReset.Invoke(0);
}

void WinningStreakTierAndTimeBehaviour::Save()
{
    SaveStored(RewardsDataCacheKey, _data);
}

void WinningStreakTierAndTimeBehaviour::SetActivationPopupAlreadyShown()
{
    _data.activationPopupShowed = true;
    Save();
}

void WinningStreakTierAndTimeBehaviour::Load()
{
    bool held = false;
    if (const auto stored =
            LoadStored<WinningStreakData>(RewardsDataCacheKey, [&](WinningStreakData& record, RangeCheck& range) {
                range("currentWinningStreak", record.currentWinningStreak, 0, GetMaxStreak());
                // `currentLevelProgress` needs no range, because `ResetStreak` below sets it to 0
                // in any case.
                range("tierCompleted", record.tierCompleted, 0, GetMaxStreak());
                held = !range.Outside().empty();
            }))
    {
        _data = *stored;
        // Stored as held, so that it is reported once.
        if (held)
            Save();
    }
    // Takes the timer's state as it is now: if its countdown is restored only after this, the
    // completed tiers are cleared below. With a running reward the hidden wins count as passed, so
    // the next win goes straight to `CountWin`.
    if (_streakTimer->IsRunning())
        _completedHiddenLevels = _noOfHiddenLevelsToShowPopup + 1;

    // Counted wins never survive a load, and completed tiers only while their reward runs.
    ResetStreak();
}

float WinningStreakTierAndTimeBehaviour::GetFillBarProgress() const
{
    // Has to come first: with all tiers completed, the tier in progress lies past the end of
    // `_tiers` and the lookup below would throw.
    if (AllTiersCompleted())
        return 1;
    const auto [progress, required] = GetCurrentNumberOfLevelsToAdvanceTier();
    return static_cast<float>(progress) / static_cast<float>(required);
}

std::vector<CollectableGameplayData> WinningStreakTierAndTimeBehaviour::GetStreakCollectables(bool isActive, int) const
{
    // Completed tiers alone add nothing to a level; their reward must still be running.
    if (!isActive || !_streakTimer->IsRunning())
        return {};
    return CollectablesAt(_data.tierCompleted);
}

std::pair<int, int> WinningStreakTierAndTimeBehaviour::GetCurrentNumberOfLevelsToAdvanceTier() const
{
    return {_data.currentLevelProgress, GetLevelsToUnlock(_data.tierCompleted)};
}

std::pair<int, int> WinningStreakTierAndTimeBehaviour::GetTierRewardTimeAndRequirementsForTexts(int tier) const
{
    return {_tierRewards.at(tier).First().rewardAmount, GetLevelsToUnlock(tier)};
}

void WinningStreakTierAndTimeBehaviour::DebugResetCompletely(bool includeActivation)
{
    _completedHiddenLevels = 0;
    // The members not named here go back to 0. The timer is left alone, so a running reward goes
    // on.
    _data = {.activationPopupShowed = !includeActivation};
}

bool WinningStreakTierAndTimeBehaviour::DebugWillShowActivationPopupOnNextWin() const
{
    // `IncreaseStreak` adds one before it compares, so with the default of 5 this is true after 4
    // wins.
    return _noOfHiddenLevelsToShowPopup == _completedHiddenLevels + 1;
}

void WinningStreakTierAndTimeBehaviour::Fields(JsonFields& field)
{
    // Must come before the check at the end, which compares the lists with the maximum read here.
    AWinningStreakBehaviour::Fields(field);
    field("noOfHiddenLevelsToShowPopup", _noOfHiddenLevelsToShowPopup);
    field.Required("tiers", _tiers);
    field.Required("tierRewards", _tierRewards);
    if (std::ssize(_tiers) != GetMaxStreak() || _tierRewards.size() != _tiers.size())
        throw JsonException("needs as many tiers and tierRewards as MaxStreak says");
}

void WinningStreakTierAndTimeBehaviour::WinningStreakData::Fields(JsonFields& field)
{
    field("currentWinningStreak", currentWinningStreak);
    field("currentLevelProgress", currentLevelProgress);
    field("tierCompleted", tierCompleted);
    field("activationPopupShowed", activationPopupShowed);
}

}
