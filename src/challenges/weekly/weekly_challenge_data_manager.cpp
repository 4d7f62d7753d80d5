#include "challenges/weekly/weekly_challenge_data_manager.h"

#include "challenges/weekly/weekly_challenges_properties.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{

void WeeklyChallengeData::Fields(JsonFields& field)
{
    ChallengeData::Fields(field);
    field("currentWeeklyChallengeIndex", currentWeeklyChallengeIndex);
    field("currentWeeklyChallengeRewardTier", currentWeeklyChallengeRewardTier);
    field("currentWeeklyChallengeCollectables", currentWeeklyChallengeCollectables);
    field("PreSavedWeekIndex", PreSavedWeekIndex);
    field("AnimationFullCompleted", AnimationFullCompleted);
}

Ref<WeeklyChallengeDataManager> WeeklyChallengeDataManager::Get()
{
    return FindOnce<WeeklyChallengeDataManager>();
}

WeeklyChallengeDataManager::WeeklyChallengeDataManager(Ref<WeeklyChallengesProperties> properties)
    : StoredChallengeDataManager(KEY_FOR_SAVE), _properties(std::move(properties))
{
}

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
    tokens += amount;
    while (!_shared.isCompleted && tokens >= _properties->GetTierReward(tier).collectablesRequired)
    {
        const WeeklyChallengeReward& reward = _properties->GetTierReward(tier++);
        DataManager::Get()->UpdateUserInventoryFromReward(reward, false);
        _shared.isCompleted = tier > _properties->GetLastRewardTierNumber();
        tokens = _shared.isCompleted ? 0 : tokens - reward.collectablesRequired;
    }
    Save();
    if (_shared.isCompleted && onCompleteChallenge)
        onCompleteChallenge();
}

}
