/*
 * Loads the catalogue from the remote config, starts the market with it and turns purchases into
 * inventory items. `Initialize` leads to `ApplyConfig`, at once or when the fetch ends, and that
 * starts the market and reports Ready. Market purchases come back through events and end in
 * `GrantItems`, while coin purchases never touch the market.
 */
#include "store/catalogue/store_module.h"

#include "app_core/backend/remote_config.h"
#include "app_core/data/inventory.h"
#include "runtime/log.h"
#include "store/market/market_manager.h"
#include "store/purchase/unclaimed_purchases.h"

namespace Tumbletile
{

void StoreModule::Initialize(MainLib::IInventory& inventory, IRemoteConfig& remoteConfig, bool nativeMarketEnabled)
{
    SetStatus(ModuleStatus::Initializing);
    _inventory = &inventory;
    _remoteConfig = &remoteConfig;
    _nativeMarketEnabled = nativeMarketEnabled;
    if (remoteConfig.HasFetchEnded())
        ApplyConfig().Forget();
    else
        remoteConfig.OnConfigFetched.Add(this, &StoreModule::ApplyConfig);
}

Task<> StoreModule::ApplyConfig()
{
    const auto config = co_await _remoteConfig->DeserializeAsync<StoreSystem::Config>(RemoteConfigKey, "STOR");
    // A missing value gives an empty catalogue and the module still becomes Ready, so Ready does
    // not mean that there is something to sell.
    _config = config.value_or(StoreSystem::Config());
    InitializeMarket();
    SetStatus(ModuleStatus::Ready);
}

void StoreModule::InitializeMarket()
{
    // A config applied again replaces the catalogue but not the market, which keeps the products
    // it was started with. The test also keeps the handlers from being added twice.
    if (_nativeMarketEnabled && !_market)
        StartMarket();
}

void StoreModule::StartMarket()
{
    // The handlers and the counting are in place before `Initialize`, so that nothing raised
    // during the start is missed.
    _market = MarketManager::Instance()->Market();
    _market->OnPurchasedProductSuccess.Add(this, &StoreModule::OnPurchasedProduct);
    _market->OnMarketReady.Add(this, &StoreModule::ApplyPurchasedNonConsumables);
    UnclaimedPurchases::StartCounting();
    MarketManager::Instance()->Initialize(_config.MarketProducts()).Forget();
}

void StoreModule::OnPurchasedProduct(const Tumbletile::Purchase& purchase, bool)
{
    const auto product = _market->FindMlProductInfo(purchase.productId);
    // A subscription grants no items here, and neither does a product the market does not know.
    if (product && !product->IsSubscription())
        GrantItems(purchase.productId);
}

void StoreModule::ApplyPurchasedNonConsumables()
{
    if (!_market)
        return;
    for (const auto& purchase : _market->Purchases())
    {
        const auto product = _market->FindMlProductInfo(purchase.productId);
        if (product && product->productType == ProductType::NonConsumable)
            GrantItems(purchase.productId);
    }
}

bool StoreModule::GrantItems(const std::string& productId)
{
    // False means that the catalogue lacks the product. One that is listed without items still
    // gives true.
    const StoreSystem::Product* product = StoreSystem::FindProduct(_config.assortments, productId);
    if (!product)
        return false;
    for (const MainLib::ItemConfig& item : product->items)
        _inventory->AddItemConfig(item);
    return true;
}

void StoreModule::Purchase(const std::string& productId)
{
    if (_market)
        _market->PurchaseProduct(productId);
    else
        Log::Warning("[STORE] Trying to purchase `" + productId + ", but market is disabled.");
}

bool StoreModule::Purchase(const StoreSystem::PriceEntry& item)
{
    // `SpendCoins` takes the coins as part of the test, so the empty id has to be ruled out first.
    // Otherwise coins would go for nothing.
    if (item.itemId.empty() || !_inventory->SpendCoins(item.price))
        return false;
    _inventory->AddItem(item.itemId, item.count);
    return true;
}

const std::vector<StoreSystem::Assortment>& StoreModule::Assortments() const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<StoreSystem::Assortment> none;
    return _market ? _config.assortments : none;
}

bool StoreModule::HasMadeAtLeastOnePurchase() const
{
    return Status() == ModuleStatus::Ready && _market && _market->Status() == ModuleStatus::Ready &&
           !_market->Purchases().empty();
}

}
