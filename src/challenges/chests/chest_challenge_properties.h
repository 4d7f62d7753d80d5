#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/template.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/rewards/base_reward.h"
#include "scenes/home/challenge_home_button_placement.h"
#include "scenes/results/challenge_results_button_placement.h"

namespace Tumbletile
{

class BaseChestHomeButton;

/// The settings of one chest, and the draw of what it holds.
class ChestChallengeProperties : public DataAsset
{
public:
    /// These two only describe it.
    std::string challengeName;
    int minimumLevel = 0;

    /// A disabled chest has no buttons, and goes on counting.
    bool isEnabled = true;
    Template<BaseChestHomeButton> homeButtonTemplate;
    ChallengeHomeButtonPlacement homeButtonPlacement = ChallengeHomeButtonPlacement::Left;
    Template<BaseChestHomeButton> resultsButtonTemplate;
    ChallengeResultsButtonPlacement resultsButtonPlacement = ChallengeResultsButtonPlacement::Chest;

    int requiredAmountToOpen = 1;
    std::vector<ChestReward> coinsRewards;
    std::vector<ChestReward> powerUpsRewards;
    std::vector<ChestReward> boostersRewards;
    std::vector<LevelSpecificReward> levelSpecificRewards;

    /// While the lives bank is full, its lives in a booster or level reward become `noneId`.
    InventoryItemId livesBankId = {ConstantsDEZ::LIVES_BANK_KEY};
    InventoryItemId noneId = {ConstantsDEZ::NONE_ID};

    /// The draws throw for an empty table.
    static ChestReward GetRandomRewardFromList(const std::vector<ChestReward>& rewards);
    ChestReward GetRandomCoinsReward() const { return GetRandomRewardFromList(coinsRewards); }
    ChestReward GetRandomPowerUpReward() const { return GetRandomRewardFromList(powerUpsRewards); }
    ChestReward GetRandomBoosterReward() const;

    /// Coins, a power-up and, in an edition that has them, a booster.
    RewardList DrawRewards() const;

    /// Those of the levels after the first, up to and including the second.
    std::vector<LevelSpecificReward> GetLevelSpecificRewards(int lastOpenedLevel, int currentLevel) const;

    void Fields(JsonFields& field);

private:
    void DropLivesThatDoNotFit(BaseReward& reward) const;
};

}
