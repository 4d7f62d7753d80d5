#pragma once

#include "device/service.h"
#include "runtime/decimal.h"
#include "runtime/enum_names.h"

#include <functional>
#include <string>
#include <vector>

namespace Tumbletile::Device
{

enum class BillingProductType
{
    Consumable,
    NonConsumable,
    Subscription,
};

enum class BillingFailure
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
TUMBLETILE_ENUM_NAMES(BillingFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                      SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

enum class AppStore
{
    GooglePlay,
    AppleAppStore,
    MacAppStore,
    Other,
};

/// A product as the store reports it. The game names only its id and its type.
struct BillingProduct
{
    std::string id;
    BillingProductType type = BillingProductType::Consumable;
    bool isAvailable = false;
    std::string title = {};
    std::string description = {};
    std::string priceText = {};
    Decimal price = {};
    std::string isoCurrencyCode = {};
    /// These two are empty unless the product is held, or has just been bought.
    std::string transactionId = {};
    std::string receipt = {};
    /// A payment that was left pending when it was made has cleared since: a sale, though no purchase is running.
    bool clearsPendingPayment = false;
};

/// Hears the store's answers, on the main thread.
class IBillingListener
{
public:
    virtual ~IBillingListener() = default;

    virtual void OnInitialized(const std::vector<BillingProduct>& products) = 0;
    virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
    /// The transaction is finished when this returns.
    virtual void ProcessPurchase(const BillingProduct& product) = 0;
    virtual void OnPurchaseFailed(const BillingProduct& product, BillingFailure reason) = 0;
};

/// The platform's in-app purchase service. Main thread only; every answer comes in a later frame.
class Billing : public Service<Billing>
{
public:
    /// What the store itself said about a failed purchase.
    struct FailureDetails
    {
        std::string errorCode = {};
        std::string message = {};
    };

    static std::unique_ptr<Billing> MakeLocal();

    virtual AppStore SelectedStore() const = 0;

    /// After `OnInitialized`, all that the player holds is delivered again.
    virtual void Initialize(std::weak_ptr<IBillingListener> listener, std::vector<BillingProduct> products) = 0;

    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual FailureDetails LastFailure() const = 0;

    /// Delivers all that the player holds, and then answers.
    virtual void RestoreTransactions(std::function<void(bool success, const std::string& error)> onRestored) = 0;

    virtual bool IsSubscribed(const std::string& productId) const = 0;
};

}
