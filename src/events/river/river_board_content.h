#pragma once

#include "engine/assets/data_asset.h"
#include "events/river/river_adventure_data_manager.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

/// What the river's scene holds besides its settings: the rivals' colours, the prize of the last island (coins first)
/// and what the mine cart pays.
class RiverBoardContent : public DataAsset
{
public:
    std::vector<RiverColor> botColors;
    BaseReward coinsReward;
    RewardList mineCartRewards;

    void Fields(JsonFields& field);
};

}
