#pragma once

#include "runtime/ref.h"
#include "runtime/task.h"

#include <functional>
#include <optional>
#include <string>

namespace Tumbletile
{

class DataManager;
struct Purchase;
enum class PurchaseFailReason;

/// A purchase that a buyer is waiting for.
struct PurchaseProductDetails
{
    std::string storeOrigin;
    std::string storeType;
    std::string productId;
    std::function<void(const std::string& productId)> onPurchased = {};
    std::function<void(const std::string& productId)> onFailed = {};

    void InvokeOnPurchaseProductEvent() const;
    void InvokeOnPurchaseFailedEvent() const;
};

/// Takes a real-money purchase to the market and its answer back to the buyer. The data hub owns it.
class PurchaseFlow : public Object
{
public:
    explicit PurchaseFlow(DataManager& hub) : _hub(hub) {}

    Task<> WaitForMarketToGetReadyAndSubscribeOnPurchase();

    /// Takes the place of any purchase that is still pending.
    void PurchaseProduct(PurchaseProductDetails details);

private:
    void OnPurchaseProductIAP(const Purchase& purchase, bool isRestore);
    void OnPurchaseProductIAPFailed(PurchaseFailReason failReason);
    void FailPendingPurchase();
    void RecordBuyer() const;
    void SetIapCatUserProperty() const;

    DataManager& _hub;
    std::optional<PurchaseProductDetails> _pendingProductPurchase;
};

}
