/*
 * Reads the game's goods from content, making each a plain item, a lives item or a lives bank item
 * by its type, and finds them by key.
 */
#include "metagame/goods/inventory_items_database.h"

#include "metagame/config/typed_entry.h"
#include "metagame/goods/lives_bank_inventory_item.h"
#include "metagame/goods/lives_inventory_item.h"

namespace Tumbletile
{

namespace
{

using Entry = TypedEntry<GameInventoryItem, LivesInventoryItem, LivesBankInventoryItem>;

}

Ref<GameInventoryItem> InventoryItemsDatabase::GetItem(std::string_view itemKey) const
{
    // Searches in content order, so the first of two items with the same key wins. The comparison
    // is exact, including case.
    for (const auto& item : allInventoryItemsOfCurrentGame)
    {
        if (item->itemKey == itemKey)
            return item;
    }
    throw KeyNotFoundException(Format("There is no inventory item with the key {0}", itemKey));
}

void InventoryItemsDatabase::Fields(JsonFields& field)
{
    Entry::List(field, "AllInventoryItemsOfCurrentGame", allInventoryItemsOfCurrentGame);
}

}
