#include "store/purchase/unclaimed_purchases.h"

#include "engine/storage/prefs.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "store/catalogue/catalogue.h"
#include "store/catalogue/store_utility.h"
#include "store/market/market_manager.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/no_ads/no_ads_sale_items.h"
#include "store/purchase/store_item_info.h"

#include <span>

namespace Tumbletile::UnclaimedPurchases
{

namespace
{

constexpr const char* GrantedCountKey = "GrantedPurchasesCount";

/// In place of a count: whatever the log holds by the next grant has been granted before.
constexpr int AllThatIsLogged = -1;

using Entries = std::span<const MarketMementoHolder::Memento>;

Entries LifetimeLog()
{
    return MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases();
}

/// Never more than the log holds, which may have been lost since.
int GrantedCount()
{
    const int logged = static_cast<int>(LifetimeLog().size());
    const int stored = Prefs::GetInt(GrantedCountKey, logged);
    return stored < 0 ? logged : std::min(stored, logged);
}

void CountAllAsGranted()
{
    Prefs::SetInt(GrantedCountKey, static_cast<int>(LifetimeLog().size()));
}

void GrantGoodsOf(const std::string& productId)
{
    const SaleItem& noAdsBundle = GameConfiguration::Get().noAdsSaleItems->noAdWithCoins;
    if (productId == noAdsBundle.productId)
    {
        DataManager::Get()->UpdateUserInventoryFromRewards(noAdsBundle.items, true);
    }
    else if (const StoreSystem::Product* product = StoreUtility::FindProduct(productId))
    {
        StoreItemInfo pack;
        pack.FillFrom(*product);
        pack.GrantBoughtItemsToUser(true);
        BeginnerBundle::RecordPurchase(productId);
    }

    if (const auto offer = NoAdsController::Get(); offer && NoAdsController::AreAdsBought())
        offer->Completed();
}

}

void StartCounting()
{
    // A lost log fills again with what the store restores, whose goods the player has had already.
    const int stored = Prefs::GetInt(GrantedCountKey);
    const bool isLogLost = stored == AllThatIsLogged || stored > std::ssize(LifetimeLog());
    Prefs::SetInt(GrantedCountKey, isLogLost ? AllThatIsLogged : GrantedCount());
}

void Grant()
{
    const Entries unclaimed = LifetimeLog().subspan(GrantedCount());
    CountAllAsGranted();
    for (const auto& entry : unclaimed)
        GrantGoodsOf(entry.purchase.productId);
}

void LeaveToBuyer()
{
    CountAllAsGranted();
}

}
