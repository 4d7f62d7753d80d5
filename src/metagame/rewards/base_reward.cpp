/*
 * Maps rewards to and from JSON; the derived kinds list the shared contents first and then their
 * own key, so both lie in one flat object.
 */
#include "metagame/rewards/base_reward.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void RewardContents::Fields(JsonFields& field)
{
    field.Required("ItemIdToReward", itemIdToReward);
    field.Required("RewardAmount", rewardAmount);
}

void BaseReward::Fields(JsonFields& field)
{
    field("RewardContents", rewardContents);
}

void ChestReward::Fields(JsonFields& field)
{
    BaseReward::Fields(field);
    field("weight", weight);
}

void LevelSpecificReward::Fields(JsonFields& field)
{
    BaseReward::Fields(field);
    field("level", level);
}

}
