#pragma once

#include "app_core/modules/module_status.h"
#include "runtime/event.h"
#include "store/market/product.h"
#include "store/market/purchase.h"
#include "store/market/purchase_fail_reason.h"

#include <utility>

namespace Tumbletile
{

class Component;

/// Asks the store for what the player already holds, which then arrives as purchases that are marked as restored.
class ICanRestorePurchases
{
public:
    virtual ~ICanRestorePurchases() = default;

    Event<> OnRestoreProductsSuccess;
    Event<const std::string& /*reason*/> OnRestoreProductsFailure;

    /// The answer comes as one of the two events.
    virtual void RestorePurchasedProducts() = 0;
};

/// The platform's store, through which every real-money purchase passes.
class IMarket : public virtual IModuleStatus, public ICanRestorePurchases
{
public:
    /// It can still follow an error.
    Event<> OnMarketReady;
    Event<const std::string& /*reason*/> OnMarketError;
    /// Once for each completed transaction, with whether it was a restore.
    Event<const Purchase&, bool> OnPurchasedProductSuccess;
    Event<PurchaseFailReason> OnPurchasedProductFailure;

    /// The host runs the market's routines.
    virtual void Initialize(Component& hostComponent, ProductList configuredProducts) = 0;

    /// The answer comes as one of the two events. False, with no event, when the market refuses to start.
    virtual bool PurchaseProduct(const std::string& productId) = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    virtual bool IsSubscriptionActive(const std::string& productId) const = 0;

    const ProductList& ConfiguredProducts() const { return _configuredProducts; }
    /// In the store's order.
    const ProductList& AvailableProducts() const { return _availableProducts; }
    const ProductList& UnavailableProducts() const { return _unavailableProducts; }
    std::vector<std::string> AvailableProductNames() const;

    /// Null for an id that is not configured.
    std::shared_ptr<Core::Product> FindMlProductInfo(std::string_view productId) const;

    /// Those of this launch, oldest first.
    const std::vector<Purchase>& Purchases() const { return _purchases; }
    /// For the debug pages: hands the purchases over, and forgets them.
    std::vector<Purchase> TakePurchases() { return std::exchange(_purchases, {}); }
    /// A transaction that arrived as a restore, as no purchase was running, but paid for a purchase that the player
    /// made earlier and whose payment was left pending.
    bool ClearsPendingPayment(const Purchase& purchase) const;

protected:
    bool HasPurchased(const std::string& productId) const;

    ProductList _configuredProducts;
    ProductList _availableProducts;
    ProductList _unavailableProducts;
    std::vector<Purchase> _purchases;
    std::vector<std::string> _clearedPaymentTransactions;
};

/// Grants the goods of a consumable product.
class IMarketConsumableRegister
{
public:
    virtual ~IMarketConsumableRegister() = default;

    /// False for a product that is not in the catalogue.
    virtual bool ApplyConsumable(const std::string& productId) = 0;
};

}
