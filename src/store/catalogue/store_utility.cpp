/*
 * Answers what can be bought or restored at this moment, from the store, the market, the cloud and
 * the ads settings. The checks build on each other: `HasCatalogue` makes sure that the store
 * exists before its assortments are read, and `IsReady` adds a ready market. Nothing is
 * remembered, so an answer can change from one call to the next.
 */
#include "store/catalogue/store_utility.h"

#include "ads/config/inventory_ads_extension.h"
#include "app_core/data/data_cloud.h"
#include "app_core/declination/app_declination_manager.h"
#include "device/network.h"
#include "engine/host/application.h"
#include "engine/scene/waits.h"
#include "store/catalogue/store.h"
#include "store/market/market_manager.h"

namespace Tumbletile::StoreUtility
{

namespace
{

bool HasConsumableProduct()
{
    return HasCatalogue() && std::ranges::any_of(Store::Instance()->Assortments(), [](const auto& assortment) {
               return std::ranges::any_of(assortment.products, &StoreSystem::Product::isConsumable);
           });
}

bool IsDataCloudReady()
{
    const auto dataCloud = DataCloud::Instance();
    return DataCloud::NativeCloudEnabled() && dataCloud && dataCloud->Cloud() &&
           dataCloud->Cloud()->GetModuleStatus() == ModuleStatus::Ready;
}

}

bool HasCatalogue()
{
    // A store without a market lists no assortments, so this is also false while the native market
    // is switched off.
    return Store::Instance() && !Store::Instance()->Assortments().empty() && MarketManager::Instance();
}

bool IsReady()
{
    return HasCatalogue() && MarketManager::ReadyMarket();
}

Task<> WaitForCatalogue()
{
    // The network is waited for once. Losing it again during the second wait does not start the
    // first one over.
    co_await WaitUntil([] { return Device::InternetReachability() != Device::NetworkReachability::NotReachable; });
    co_await WaitUntil(HasCatalogue);
}

const StoreSystem::Product* FindProduct(std::string_view productId)
{
    return HasCatalogue() ? StoreSystem::FindProduct(Store::Instance()->Assortments(), productId) : nullptr;
}

bool IsRemoveAdsAvailable()
{
    return IsReady() && FindProduct(AppDeclinationManager::Current()->ads.removeAdsProductId) &&
           !InventoryAdsExtension::HasNoAdsItem(*MainLib::Inventory::Instance());
}

bool IsRestoreProductAvailable()
{
    // On Android only the first half counts: a consumable in the catalogue and a ready cloud.
    // Elsewhere an available remove-ads product is enough by itself.
    return (HasConsumableProduct() && IsDataCloudReady()) ||
           (Application::Platform() != RuntimePlatform::Android && IsRemoveAdsAvailable());
}

}
