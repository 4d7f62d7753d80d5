/*
 * Holds ads back from new players by adding a suppression item to the inventory below each ad
 * kind's starting level, and removing it from that level on. A preference flag for each item
 * remembers that it was lent, which is how a lent item is told from a bought one. The first check
 * waits for the inventory; later ones call CheckAdsStartingLevel directly.
 */
#include "metagame/startup/ad_unit_availability_controller.h"

#include "ads/config/inventory_ads_extension.h"
#include "app_core/data/inventory.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{

namespace
{

using namespace InventoryAdsExtension;
using MainLib::Inventory;

// These keys are stored on players' devices. With another suffix, items already lent would pass
// for bought ones and would not be taken back.
std::string FlagKey(const std::string& itemId)
{
    return itemId + "_DueToLevelIndexLimit";
}

bool IsInventoryReady()
{
    return Inventory::Instance() && Inventory::Instance()->Status() == ModuleStatus::Ready;
}

// With a starting level of 5, a player at level 4 without the item gets one and the flag is set;
// at level 5 that one is removed and the flag cleared. Repeating the check at the same level
// changes nothing. A player who already has the item is lent none, so a bought one is not taken
// away.
void CheckAdStartingLevel(int level, const std::string& itemId, int startingLevel)
{
    const auto inventory = Inventory::Instance();
    if (!inventory)
        return;

    if (level < startingLevel && !inventory->HasItem(itemId))
    {
        inventory->AddItem(itemId, 1);
        Prefs::SetInt(FlagKey(itemId), 1);
    }
    else if (level >= startingLevel && AdUnitAvailabilityController::IsItemDueToLevelIndex(itemId))
    {
        inventory->RemoveItem(itemId, 1);
        Prefs::SetInt(FlagKey(itemId), 0);
    }
}

}

bool AdUnitAvailabilityController::IsItemDueToLevelIndex(const std::string& adType)
{
    return Prefs::GetInt(FlagKey(adType)) == 1;
}

Task<> AdUnitAvailabilityController::CheckWhenInventoryIsReady()
{
    co_await WaitUntil(IsInventoryReady);
    CheckAdsStartingLevel();
}

// Reads the level from the data hub, which must therefore exist by the time the inventory is
// ready.
void AdUnitAvailabilityController::CheckAdsStartingLevel() const
{
    const GameConfiguration& game = GameConfiguration::Get();
    const int level = DataManager::Get()->GlobalLevelIndex();
    CheckAdStartingLevel(level, NoFootersItemId, game.adsStartingLevelConfigs.bannerStartingLevel);
    CheckAdStartingLevel(level, NoMrecsItemId, game.adsStartingLevelConfigs.mediumRectStartingLevel);
    CheckAdStartingLevel(level, NoInterstitialsItemId, game.adsStartingLevelConfigs.interstitialStartingLevel);
    CheckAdStartingLevel(level, NoRewardedItemId, game.rewardedVideoConfig->startingLevel);
}

bool AdUnitAvailabilityController::IsNoAdsItemPurchased() const
{
    const auto inventory = Inventory::Instance();
    return inventory && HasNoAdsItem(*inventory);
}

bool AdUnitAvailabilityController::IsNoInterstitialsItemPurchased() const
{
    const auto inventory = Inventory::Instance();
    // The lent item does not count as a purchase: with the flag set, a count of 1 gives false and
    // a count of 2 gives true.
    const int lent = IsItemDueToLevelIndex(NoInterstitialsItemId) ? 1 : 0;
    return inventory && inventory->GetItemsCount(NoInterstitialsItemId) > lent;
}

}
