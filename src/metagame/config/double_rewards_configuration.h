#pragma once

#include "metagame/goods/inventory_item_id.h"

#include <vector>

namespace Tumbletile
{

class JsonFields;

/// The goods that a rewarded video may double.
struct DoubleRewardsConfiguration
{
    bool enabled = true;
    std::vector<InventoryItemId> allowedDoubleRewardsItems;

    void Fields(JsonFields& field);
};

}
