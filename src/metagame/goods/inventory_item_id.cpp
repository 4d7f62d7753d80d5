/*
 * Converts an item id to and from a single JSON string, in which a suffix marks unlimited use.
 */
#include "metagame/goods/inventory_item_id.h"

#include "runtime/json.h"

namespace Tumbletile
{

namespace
{

constexpr std::string_view UnlimitedSuffix = ":unlimited";

}

Json JsonConverter<InventoryItemId>::Write(const InventoryItemId& id)
{
    return Json(id.isUnlimited ? id.itemId + std::string(UnlimitedSuffix) : id.itemId);
}

InventoryItemId JsonConverter<InventoryItemId>::Read(const Json& json)
{
    const std::string text = json.AsString();
    // Only the ending counts: "lives:unlimited" has 15 characters, and dropping the suffix's 10
    // leaves "lives", while "coins" is kept whole.
    if (!text.ends_with(UnlimitedSuffix))
        return {.itemId = text};
    return {.itemId = text.substr(0, text.size() - UnlimitedSuffix.size()), .isUnlimited = true};
}

}
