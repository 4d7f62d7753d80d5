/*
 * Counts a streak that grows by one for each win, stops at the maximum and is stored as a single
 * number. The same count selects the collectables and fills the bar. Increasing and resetting
 * change memory only, so the caller has to follow them with `Save`, as the controller does.
 */
#include "metagame/streak/winning_streak_increase_by_level_behaviour.h"

#include "metagame/collectables/collectables_manager.h"
#include "metagame/storage/stored_json.h"

#include <algorithm>

namespace Tumbletile
{

void WinningStreakIncreaseByLevelBehaviour::IncreaseStreak()
{
    _data.currentWinningStreak = std::min(_data.currentWinningStreak + 1, GetMaxStreak());
}

void WinningStreakIncreaseByLevelBehaviour::Save()
{
    SaveStored(RewardsDataCacheKey, _data);
}

void WinningStreakIncreaseByLevelBehaviour::Load()
{
    const auto stored =
        LoadStored<WinningStreakData>(RewardsDataCacheKey, [this](WinningStreakData& record, RangeCheck& range) {
            range("currentWinningStreak", record.currentWinningStreak, 0, GetMaxStreak());
        });
    // With nothing usable in storage the streak stays as it is, which is 0 after `Initialize`.
    if (!stored)
        return;
    _data.currentWinningStreak = stored->currentWinningStreak;
    // Written back so that a count that was out of range is not met again at the next load.
    Save();
}

float WinningStreakIncreaseByLevelBehaviour::GetFillBarProgress() const
{
    // The casts come before the division, so a streak of 2 out of 5 gives 0.4 and not 0. The
    // divisor is at least 1, because `Fields` refuses a smaller maximum.
    return static_cast<float>(_data.currentWinningStreak) / static_cast<float>(GetMaxStreak());
}

std::vector<CollectableGameplayData> WinningStreakIncreaseByLevelBehaviour::GetStreakCollectables(bool isActive,
                                                                                                  int levelIndex) const
{
    if (isActive)
        return CollectablesAt(_data.currentWinningStreak);

    const auto& kinds = CollectablesManager::CollectablesDatabase()->streakCollectables;
    std::vector<CollectableGameplayData> samples;
    // The two checks are independent: a level configured for both samples carries both, and a
    // level that matches neither gets an empty list.
    if (levelIndex == _unlockStreak1Collectable)
        samples.push_back({kinds.at(0), _firstStreak1CollectableAmount});
    if (levelIndex == _unlockStreak2Collectable)
        samples.push_back({kinds.at(1), _firstStreak2CollectableAmount});
    return samples;
}

void WinningStreakIncreaseByLevelBehaviour::Fields(JsonFields& field)
{
    AWinningStreakBehaviour::Fields(field);
    field("unlockStreak1Collectable", _unlockStreak1Collectable);
    field("firstStreak1CollectableAmount", _firstStreak1CollectableAmount);
    field("unlockStreak2Collectable", _unlockStreak2Collectable);
    field("firstStreak2CollectableAmount", _firstStreak2CollectableAmount);
}

void WinningStreakIncreaseByLevelBehaviour::WinningStreakData::Fields(JsonFields& field)
{
    field("currentWinningStreak", currentWinningStreak);
}

}
