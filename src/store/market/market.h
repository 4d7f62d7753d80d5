#pragma once

#include "app_core/modules/module_status.h"
#include "runtime/event.h"
#include "store/market/purchase.h"
#include "store/market/purchase_fail_reason.h"

namespace Tumbletile
{

/// The platform's store, through which every real-money purchase passes.
class IMarket : public virtual IModuleStatus
{
public:
    /// Once for each completed transaction, with whether it was a restore.
    Event<const Purchase&, bool> OnPurchasedProductSuccess;
    Event<PurchaseFailReason> OnPurchasedProductFailure;
    Event<> OnRestoreProductsSuccess;
    Event<const std::string& /*reason*/> OnRestoreProductsFailure;

    /// The answer comes as one of the two events. False, with no event, when the market refuses to start.
    virtual bool PurchaseProduct(const std::string& productId) = 0;

    /// The answer comes as one of the two restore events.
    virtual void RestorePurchasedProducts() = 0;
};

}
