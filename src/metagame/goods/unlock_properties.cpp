/*
 * Reads the unlock levels of items from JSON and looks them up by item id.
 */
#include "metagame/goods/unlock_properties.h"

#include "runtime/json_record.h"

#include <algorithm>

namespace Tumbletile
{

void ItemUnlockProperty::Fields(JsonFields& field)
{
    field.Required("itemId", itemId);
    field.Required("unlockLevel", unlockLevel);
}

int UnlockProperties::GetUnlockLevel(std::string_view itemId) const
{
    // The first entry wins if an item is listed twice. `enabled` is not consulted here, so it does
    // not alter the level returned.
    const auto found = std::ranges::find(itemUnlockProperties, itemId, &ItemUnlockProperty::itemId);
    return found == itemUnlockProperties.end() ? 0 : found->unlockLevel;
}

void UnlockProperties::Fields(JsonFields& field)
{
    field("Enabled", enabled);
    field("itemUnlockProperties", itemUnlockProperties);
}

}
