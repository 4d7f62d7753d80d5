#pragma once

#include "engine/assets/data_asset.h"

#include <string_view>
#include <vector>

namespace Tumbletile
{

class JsonFields;

/// The level from which one item is offered.
struct ItemUnlockProperty
{
    std::string itemId;
    int unlockLevel = 0;

    void Fields(JsonFields& field);
};

/// When the power-ups and boosters come into the game.
class UnlockProperties : public DataAsset
{
public:
    bool enabled = true;
    std::vector<ItemUnlockProperty> itemUnlockProperties;

    /// 0 for an item that is not listed.
    int GetUnlockLevel(std::string_view itemId) const;

    void Fields(JsonFields& field);
};

}
