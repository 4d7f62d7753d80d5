#pragma once

#include "runtime/ref.h"
#include "store/market/market.h"

namespace Tumbletile
{

/// A market that needs no store: it has no prices, and every purchase succeeds at once. Only tests use it.
class EditorMarket : public IMarket
{
public:
    void SetConsumableRegister(Ref<IMarketConsumableRegister> consumableRegister);

    ModuleStatus Status() const override { return _status; }
    void Initialize(Component& hostComponent, ProductList configuredProducts) override;
    bool PurchaseProduct(const std::string& productId) override;
    bool IsPurchaseInProgress() const override { return false; }
    bool IsSubscriptionActive(const std::string& productId) const override;
    void RestorePurchasedProducts() override {}

private:
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    Ref<IMarketConsumableRegister> _consumableRegister;
};

}
