/*
 * Names the inventory items that switch ads off and answers whether an inventory holds a certain
 * one, or whether an id or a list of items contains one of them. Each `Has` function checks its
 * own item alone, so holding `NoAdsItemId` does not by itself make `HasNoFootersItem` true, and a
 * caller that wants the combined effect has to ask for both.
 */
#pragma once

#include "app_core/data/inventory.h"

#include <string_view>

/// The items of the service inventory that switch ads off.

namespace Tumbletile::InventoryAdsExtension
{

/// Switches off all but rewarded videos.
constexpr const char* NoAdsItemId = "item_no_ads";
constexpr const char* NoFootersItemId = "item_no_footers";
constexpr const char* NoMrecsItemId = "item_no_mrecs";
constexpr const char* NoInterstitialsItemId = "item_no_interstitials";
constexpr const char* NoRewardedItemId = "item_no_rewarded";

inline bool HasNoAdsItem(const MainLib::IInventory& inventory)
{
    return inventory.HasItem(NoAdsItemId);
}

inline bool HasNoFootersItem(const MainLib::IInventory& inventory)
{
    return inventory.HasItem(NoFootersItemId);
}

inline bool HasNoMrecsItem(const MainLib::IInventory& inventory)
{
    return inventory.HasItem(NoMrecsItemId);
}

inline bool HasNoInterstitialsItem(const MainLib::IInventory& inventory)
{
    return inventory.HasItem(NoInterstitialsItemId);
}

inline bool HasNoRewardedItem(const MainLib::IInventory& inventory)
{
    return inventory.HasItem(NoRewardedItemId);
}

// The `string_view` on the left makes these comparisons go by content and not by address. An id
// added above has to be added here too.
inline bool IsAnyNoAdsItem(std::string_view itemId)
{
    return itemId == NoAdsItemId || itemId == NoFootersItemId || itemId == NoMrecsItemId ||
           itemId == NoInterstitialsItemId || itemId == NoRewardedItemId;
}

// An empty list gives false.
inline bool IsAnyNoAdsItem(const std::vector<MainLib::Item>& items)
{
    return std::ranges::any_of(items, [](const MainLib::Item& item) { return IsAnyNoAdsItem(item.itemId); });
}

}
