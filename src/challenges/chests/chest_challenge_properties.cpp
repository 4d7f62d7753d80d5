/*
 * Draws what a chest pays and reads its settings from JSON. DrawRewards makes one weighted draw
 * from each table it uses, and GetLevelSpecificRewards picks the fixed rewards of the levels
 * passed since the last opening. Booster and level rewards go through DropLivesThatDoNotFit as
 * copies, so the configured tables stay as loaded.
 */
#include "challenges/chests/chest_challenge_properties.h"

#include "challenges/core/weighted_draw.h"
#include "metagame/config/game_features.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

ChestReward ChestChallengeProperties::GetRandomRewardFromList(const std::vector<ChestReward>& rewards)
{
    return WeightedDraw(rewards, &ChestReward::weight);
}

ChestReward ChestChallengeProperties::GetRandomBoosterReward() const
{
    ChestReward reward = GetRandomRewardFromList(boostersRewards);
    DropLivesThatDoNotFit(reward);
    return reward;
}

RewardList ChestChallengeProperties::DrawRewards() const
{
    RewardList rewards = {GetRandomCoinsReward(), GetRandomPowerUpReward()};
    if (GameFeatures::BoosterPanelEnabled())
        rewards.push_back(GetRandomBoosterReward());
    return rewards;
}

// Calls with 10 and 20, then with 20 and 30, give the reward of level 20 once: the first takes it
// and the second leaves it out.
std::vector<LevelSpecificReward> ChestChallengeProperties::GetLevelSpecificRewards(int lastOpenedLevel,
                                                                                   int currentLevel) const
{
    std::vector<LevelSpecificReward> due;
    for (const LevelSpecificReward& reward : levelSpecificRewards)
    {
        // emplace_back copies the reward and returns that copy, which is the one that loses its
        // lives.
        if (lastOpenedLevel < reward.level && reward.level <= currentLevel)
            DropLivesThatDoNotFit(due.emplace_back(reward));
    }
    return due;
}

void ChestChallengeProperties::DropLivesThatDoNotFit(BaseReward& reward) const
{
    const auto bank = LivesBankController::Get();
    for (RewardContents& content : reward.rewardContents)
    {
        // With no bank at all the lives are dropped as well. The entry stays in the list and only
        // its item changes.
        if (content.itemIdToReward == livesBankId && (!bank || bank->IsFull()))
            content.itemIdToReward = noneId;
    }
}

// The two button templates are not read here; BuildChests sets them in code.
void ChestChallengeProperties::Fields(JsonFields& field)
{
    field("challengeName", challengeName);
    field("minimumLevel", minimumLevel);
    field("isEnabled", isEnabled);
    field("homeButtonPlacement", homeButtonPlacement);
    field("resultsButtonPlacement", resultsButtonPlacement);
    field.Required("requiredAmountToOpen", requiredAmountToOpen);
    field.Required("coinsRewards", coinsRewards);
    field.Required("powerUpsRewards", powerUpsRewards);
    field.Required("boostersRewards", boostersRewards);
    field("levelSpecificRewards", levelSpecificRewards);
    field("livesBankId", livesBankId);
    field("noneId", noneId);
}

}
