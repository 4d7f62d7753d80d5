#pragma once

#include "challenges/core/amount_probability.h"
#include "challenges/core/date_challenge_properties.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

/// One of the three chests, and the draw of what it holds: one reward of each list, by weight. An entry of the item
/// "none" lets a list give nothing.
struct GemChest
{
    /// On top of the chests before it.
    int requiredGems = 1;
    std::vector<ChestReward> coins;
    std::vector<ChestReward> powerUps;
    std::vector<ChestReward> boosters;

    void Fields(JsonFields& field);
};

/// The settings of the gem challenge: its week, the gems in a level and the bronze, silver and gold chests.
class GemChallengeProperties : public DateChallengeProperties
{
public:
    AmountProbability gemsAmountProbability;
    GemChest bronzeChest;
    GemChest silverChest;
    GemChest goldChest;

    void Fields(JsonFields& field);
};

}
