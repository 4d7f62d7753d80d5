#pragma once

#include "engine/assets/data_asset.h"

#include <string_view>
#include <vector>

namespace Tumbletile
{

class GameInventoryItem;
class JsonFields;

/// Every kind of goods in the game.
class InventoryItemsDatabase : public DataAsset
{
public:
    std::vector<std::shared_ptr<GameInventoryItem>> allInventoryItemsOfCurrentGame;

    /// Throws `KeyNotFoundException`.
    Ref<GameInventoryItem> GetItem(std::string_view itemKey) const;

    void Fields(JsonFields& field);
};

}
