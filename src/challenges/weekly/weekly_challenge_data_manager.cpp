/*
 * Spends collected tokens on reward tiers and keeps the stored weekly record within its limits.
 * The week numbers are held to fixed bounds, while the tier and its tokens are held to bounds read
 * from the configured rewards. A gain is added to the record, paid out tier by tier and saved, and
 * only then is a finished week reported.
 */
#include "challenges/weekly/weekly_challenge_data_manager.h"

#include "challenges/weekly/weekly_challenges_properties.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

/// Weeks of the year count from 1; a year has at most 53.
constexpr int WeeksInAYear = 53;

}

void WeeklyChallengeData::Fields(JsonFields& field)
{
    // The two dates are held as every challenge's are (`HoldDates`) rather than failing the record: the window's end is
    // worked out again at every update, and the time of the last token is only kept.
    field("eventEndTime", eventEndTime);
    field("firstTimeShowing", firstTimeShowing);
    field("isCompleted", isCompleted);
    field("lastTimeTokenCollected", lastTimeTokenCollected);
    field("currentWeeklyChallengeIndex", currentWeeklyChallengeIndex);
    field("currentWeeklyChallengeRewardTier", currentWeeklyChallengeRewardTier);
    field("currentWeeklyChallengeCollectables", currentWeeklyChallengeCollectables);
    field("PreSavedWeekIndex", PreSavedWeekIndex);
    field("AnimationFullCompleted", AnimationFullCompleted);
}

void WeeklyChallengeData::HoldToRange(RangeCheck& range)
{
    // 0 before the first week; the stored end still tells whether the progress is this week's.
    range("PreSavedWeekIndex", PreSavedWeekIndex, 0, WeeksInAYear, 0);
    // PreSavedWeekIndex is passed on here as the last argument, so it has to be held first.
    range("currentWeeklyChallengeIndex", currentWeeklyChallengeIndex, 0, WeeksInAYear, PreSavedWeekIndex);
}

Ref<WeeklyChallengeDataManager> WeeklyChallengeDataManager::Get()
{
    return FindOnce<WeeklyChallengeDataManager>();
}

WeeklyChallengeDataManager::WeeklyChallengeDataManager(Ref<WeeklyChallengesProperties> properties)
    : StoredChallengeDataManager(KEY_FOR_SAVE), _properties(std::move(properties))
{
}

void WeeklyChallengeDataManager::HoldToSettings(WeeklyChallengeData& record, RangeCheck& range)
{
    // With no tiers configured there is nothing to measure the record against, so it is left as it
    // is.
    const int tiers = static_cast<int>(_properties->rewardsIndexedByTier.size());
    if (tiers == 0)
        return;
    range("currentWeeklyChallengeRewardTier", record.currentWeeklyChallengeRewardTier, 0,
          record.isCompleted ? tiers : tiers - 1);
    if (record.isCompleted)
        return;
    // The requirement is looked up with the tier that was just held, so the two checks cannot be
    // swapped. A tier that asks for 10 allows 0 to 9 tokens, and the maximum keeps the upper bound
    // from dropping below 0.
    const int required = _properties->GetTierReward(record.currentWeeklyChallengeRewardTier).collectablesRequired;
    range("currentWeeklyChallengeCollectables", record.currentWeeklyChallengeCollectables, 0, std::max(required - 1, 0),
          0);
}

// Saves at once, unlike the plain setters. PreSavedWeekIndex is untouched, so the progress still
// belongs to the same week.
void WeeklyChallengeDataManager::SetWeeklyIndex(int weekIndex)
{
    _record.currentWeeklyChallengeIndex = weekIndex;
    Save();
}

void WeeklyChallengeDataManager::OnCollectWeeklyChallengeCollectable(int amount,
                                                                     const std::function<void()>& onCompleteChallenge)
{
    if (amount == 0 || GetIsCompleted())
        return;

    int& tier = _record.currentWeeklyChallengeRewardTier;
    int& tokens = _record.currentWeeklyChallengeCollectables;
    tokens = AddSaturated(tokens, amount);
    // One gain can fill several tiers. With 8 tokens held and tiers that ask for 10 and 20, a gain
    // of 25 makes 33: the first tier leaves 23, the second leaves 3, and the loop ends at the
    // third if it asks for more than 3.
    while (!_shared.isCompleted && tokens >= _properties->GetTierReward(tier).collectablesRequired)
    {
        const WeeklyChallengeReward& reward = _properties->GetTierReward(tier++);
        DataManager::Get()->UpdateUserInventoryFromReward(reward, false);
        _shared.isCompleted = tier > _properties->GetLastRewardTierNumber();
        tokens = _shared.isCompleted ? 0 : tokens - reward.collectablesRequired;
    }
    // Saved before the callback runs, so the callback finds the grants and the completion already
    // stored. A finished week returns at the top, so later gains do not report it again.
    Save();
    if (_shared.isCompleted && onCompleteChallenge)
        onCompleteChallenge();
}

}
