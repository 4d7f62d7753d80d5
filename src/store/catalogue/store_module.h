#pragma once

#include "app_core/modules/module.h"
#include "store/catalogue/store.h"
#include "store/market/market.h"

namespace Tumbletile
{

class IRemoteConfig;

namespace MainLib
{
class IInventory;
}

/// Reads the catalogue, starts the market with it, and grants what is bought into the service inventory.
class StoreModule final : public Module<StoreModule>, public IStore, public IMarketConsumableRegister
{
public:
    static constexpr const char* RemoteConfigKey = "StoreConfig";

    void Initialize(MainLib::IInventory& inventory, IRemoteConfig& remoteConfig, bool nativeMarketEnabled);

    void Purchase(const std::string& productId) override;
    bool Purchase(const StoreSystem::PriceEntry& item) override;
    const std::vector<StoreSystem::Assortment>& Assortments() const override;
    const std::vector<StoreSystem::PriceList>& PriceLists() const override { return _config.priceLists; }
    bool HasMadeAtLeastOnePurchase() const override;

    bool ApplyConsumable(const std::string& productId) override { return GrantItems(productId); }
    void ApplyPurchasedNonConsumables();

    /// Starts the market, unless the native market is switched off or there already is one.
    void InitializeMarket();
    bool HasMarket() const { return _market != nullptr; }

private:
    Task<> ApplyConfig();
    void StartMarket();
    void OnPurchasedProduct(const Tumbletile::Purchase& purchase, bool isRestore);
    bool GrantItems(const std::string& productId);

    MainLib::IInventory* _inventory = nullptr;
    IRemoteConfig* _remoteConfig = nullptr;
    IMarket* _market = nullptr;
    StoreSystem::Config _config;
    bool _nativeMarketEnabled = false;
};

}
