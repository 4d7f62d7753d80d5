#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "metagame/goods/inventory_item_id.h"

namespace Tumbletile
{

class JsonFields;
class RewardView;

/// How one kind of reward is shown.
class RewardAssetReference
{
public:
    virtual ~RewardAssetReference() = default;

    /// The ids, in order, of the rewards that it serves.
    std::vector<InventoryItemId> rewardIds;
    Sprite icon;
    Template<RewardView> rewardViewTemplate;

    virtual Sprite Icon() const { return icon; }

    void Fields(JsonFields& field);
};

/// Shows double tokens as the token of the present week.
class DoubleWeeklyTokenRewardAssetReference final : public RewardAssetReference
{
public:
    Sprite Icon() const override;
};

}
