/*
 * Imitates a store in memory: initialising makes every configured product available at once, and a
 * purchase is recorded, announced and then applied before PurchaseProduct returns.
 */
#include "store/market/editor_market.h"

#include "engine/scene/time.h"
#include "runtime/format.h"

namespace Tumbletile
{

void EditorMarket::SetConsumableRegister(Ref<IMarketConsumableRegister> consumableRegister)
{
    _consumableRegister = std::move(consumableRegister);
}

void EditorMarket::Initialize(Component&, ProductList configuredProducts)
{
    // Set before the event, so listeners that check the status already find the market ready.
    _status = ModuleStatus::Ready;
    _configuredProducts = std::move(configuredProducts);
    _availableProducts = _configuredProducts;
    OnMarketReady.Invoke();
}

bool EditorMarket::PurchaseProduct(const std::string& productId)
{
    const Purchase purchase = {.productId = productId, .transactionId = ToText(Time::FrameCount())};
    _purchases.push_back(purchase);
    OnPurchasedProductSuccess.Invoke(purchase, false);
    // The register is optional; without one the purchase is still recorded and announced.
    if (_consumableRegister)
        _consumableRegister->ApplyConsumable(productId);
    return true;
}

bool EditorMarket::IsSubscriptionActive(const std::string& productId) const
{
    const auto product = FindMlProductInfo(productId);
    // A subscription has no expiry here: it stays active as long as its purchase is in the list.
    return product && product->IsSubscription() && HasPurchased(productId);
}

}
