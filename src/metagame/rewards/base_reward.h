#pragma once

#include "metagame/goods/inventory_item_id.h"

#include <vector>

namespace Tumbletile
{

class JsonFields;

/// So much of one kind of goods.
struct RewardContents
{
    InventoryItemId itemIdToReward = {};
    /// A count, or the minutes of an unlimited id.
    int rewardAmount = 0;

    bool operator==(const RewardContents&) const = default;
    void Fields(JsonFields& field);
};

/// Goods that are granted together, usually of one kind. In JSON:
/// `{"RewardContents": [{"ItemIdToReward": "coins", "RewardAmount": 50}]}`.
struct BaseReward
{
    static BaseReward Of(InventoryItemId id, int amount) { return {{{std::move(id), amount}}}; }
    static BaseReward Counted(std::string itemId, int amount) { return Of({std::move(itemId), false}, amount); }
    static BaseReward Unlimited(std::string itemId, int minutes) { return Of({std::move(itemId), true}, minutes); }

    std::vector<RewardContents> rewardContents = {};

    /// What a view shows. Throws for an empty reward.
    const RewardContents& First() const { return rewardContents.at(0); }

    bool operator==(const BaseReward&) const = default;
    void Fields(JsonFields& field);
};

using RewardList = std::vector<BaseReward>;

/// One of the rewards that a chest may hold.
struct ChestReward : BaseReward
{
    /// Its share in the weighted draw.
    int weight = 0;

    void Fields(JsonFields& field);
};

/// A reward that belongs to one level number.
struct LevelSpecificReward : BaseReward
{
    int level = 0;

    void Fields(JsonFields& field);
};

}
