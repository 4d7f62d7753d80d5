/*
 * Turns the callbacks of the device's billing service into the events and product lists of
 * IMarket. Initialize starts a timeout and hands the product definitions to billing; OnInitialized
 * or OnInitializeFailed then settles the status. A purchase passes RefusalOf, is remembered in
 * _runningPurchase, and ends in ProcessPurchase or OnPurchaseFailed. That one field also tells the
 * player's own purchase from one that the store delivers by itself, so the points where it is set
 * and reset matter.
 */
#include "store/market/engine_market.h"

#include "device/backend/crash_reporter.h"
#include "engine/scene/component.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "store/market/product_converter.h"

namespace Tumbletile
{

using Device::Billing;
using Device::BillingProduct;

bool EngineMarket::IsGoogleStoreSelected()
{
    return Billing::Get().SelectedStore() == Device::AppStore::GooglePlay;
}

bool EngineMarket::IsAppleStoreSelected()
{
    const Device::AppStore store = Billing::Get().SelectedStore();
    return store == Device::AppStore::AppleAppStore || store == Device::AppStore::MacAppStore;
}

void EngineMarket::Initialize(Component& hostComponent, ProductList configuredProducts)
{
    // Only the first call has an effect: after an error or a timeout, another call returns here as
    // well.
    if (_status != ModuleStatus::WaitingInitialization)
        return;
    Debug::Log("[IAP] Initializing the engine market.");
    _status = ModuleStatus::Initializing;
    _configuredProducts = std::move(configuredProducts);

    std::vector<BillingProduct> definitions;
    for (const auto& product : _configuredProducts)
        definitions.push_back(
            {.id = product->productId, .type = ProductConverter::ToPluginProductType(product->productType)});
    // The routine holds a shared pointer and so keeps the market alive during the wait, while
    // billing gets only a weak one.
    hostComponent.StartRoutine(TimeOut(shared_from_this()));
    Billing::Get().Initialize(weak_from_this(), std::move(definitions));
}

Task<> EngineMarket::TimeOut(std::shared_ptr<EngineMarket> market)
{
    co_await Delay(TimeoutDuration);
    // Any other status means that billing has already answered, with success or failure, so there
    // is no timeout to report.
    if (market->_status != ModuleStatus::Initializing)
        co_return;
    Debug::Log("[IAP] Market initialization timed out.");
    market->_status = ModuleStatus::Error;
    market->OnMarketError.InvokeGuarded("Market failed to initialize in given time.");
}

void EngineMarket::OnInitialized(const std::vector<BillingProduct>& products)
{
    Debug::Log("[IAP] Looping products available in store");
    std::string report = "[IAP] Retrieved Products:";
    for (const BillingProduct& product : products)
        report += AddProduct(product);
    Debug::Log(report);
    // This also replaces an Error left by the timeout, so an answer after 12 seconds still makes
    // the market ready. It is set before the event because a listener may start a purchase at
    // once, which RefusalOf allows only in Ready.
    _status = ModuleStatus::Ready;
    OnMarketReady.InvokeGuarded();
}

// Sorts one store product into the available or the unavailable list. When the converter finds no
// product for it, it goes into neither and adds nothing to the report. A receipt changes only the
// log text.
std::string EngineMarket::AddProduct(const BillingProduct& storeProduct)
{
    const auto product = ProductConverter::PluginProductToMlProduct(_configuredProducts, storeProduct);
    if (!product)
        return "";
    const std::string line = storeProduct.id + " - " + ProductConverter::DumpInfo(storeProduct);
    if (!storeProduct.isAvailable)
    {
        _unavailableProducts.push_back(product);
        return "\nUnavailable: " + line;
    }

    _availableProducts.push_back(product);
    const std::string available = "\nAvailable: " + line;
    if (storeProduct.receipt.empty())
        return available + "\nNo receipt for " + line;
    if (product->IsSubscription())
        return available + "\nOngoing subscription: " + storeProduct.id;
    Debug::LogWarning("[IAP] Product " + storeProduct.id + " has a receipt but is not a subscription.");
    return available + "\nHas receipt but is not subscription: " + line;
}

void EngineMarket::OnInitializeFailed(const std::string& reason, const std::string& message)
{
    const std::string suffix = message.empty() ? "" : ", message: " + message;
    Debug::LogWarning(Format("[IAP] {0} failed to initialize. Reason: {1}{2}", "EngineMarket", reason, suffix));
    _status = ModuleStatus::Error;
    OnMarketError.InvokeGuarded(Format("Reason: {0}{1}", reason, suffix));
}

// Gives the text of the first reason against starting a purchase, or nothing when it may start.
// The last check searches the configured products, not the available ones.
std::optional<std::string> EngineMarket::RefusalOf(const std::string& productId) const
{
    if (productId.empty())
        return "[IAP] Tried to start a purchase with null product id.";
    if (_runningPurchase)
        return "[IAP] Another purchase is already in progress.";
    if (_status != ModuleStatus::Ready)
        return "[IAP] Store Controller has not been initialized.";
    if (!FindMlProductInfo(productId))
        return "[IAP] No product with id `" + productId + "` found in the store configuration.";
    return std::nullopt;
}

bool EngineMarket::PurchaseProduct(const std::string& productId)
{
    if (const auto refusal = RefusalOf(productId))
    {
        Debug::LogWarning(*refusal);
        return false;
    }
    // Set before billing is called, so that a result arriving during the call is already taken as
    // the player's own purchase.
    _runningPurchase = productId;
    Billing::Get().InitiatePurchase(productId);
    return true;
}

void EngineMarket::ProcessPurchase(const BillingProduct& product)
{
    Debug::Log("[IAP] Successfully purchased `" + product.id + "`");
    const Purchase purchase = Purchase::From(product);
    _purchases.push_back(purchase);
    // While "coins" is being bought, a result for "coins" is the player's purchase. A result for
    // "gems", or any result while nothing is being bought, counts as a restore.
    const bool isRestore = _runningPurchase != product.id;
    if (isRestore && product.clearsPendingPayment)
        _clearedPaymentTransactions.push_back(purchase.transactionId);
    // The player has paid, so one listener's fault must not keep the others from granting.
    OnPurchasedProductSuccess.InvokeGuarded(purchase, isRestore);
    // Reset only after the listeners have run, so a purchase that one of them starts is refused as
    // already in progress. A restored product leaves the running purchase in place.
    if (!isRestore)
        _runningPurchase.reset();
}

void EngineMarket::OnPurchaseFailed(const BillingProduct& product, Device::BillingFailure reason)
{
    Debug::Log(Format("[IAP] Purchase failed for product `{0}`, reason: {1}", product.id, reason));
    const Billing::FailureDetails details = Billing::Get().LastFailure();
    Debug::Log(Format("[IAP] Store specific error code: {0}", details.errorCode));
    if (!details.message.empty())
        Debug::Log("[IAP] Purchase failure description message: " + details.message);

    if (reason == Device::BillingFailure::DuplicateTransaction)
        TakeOverDuplicate(product);
    OnPurchasedProductFailure.InvokeGuarded(ProductConverter::ToMlPurchaseFailReason(reason));
    _runningPurchase.reset();
}

// Treats a duplicate transaction as a completed purchase: listeners get the success event, marked
// as no restore. The list is checked by product id, so a product that is already in it is not
// added again, but the event goes out either way.
void EngineMarket::TakeOverDuplicate(const BillingProduct& product)
{
    const Purchase purchase = Purchase::From(product);
    if (!HasPurchased(product.id))
        _purchases.push_back(purchase);
    OnPurchasedProductSuccess.InvokeGuarded(purchase, false);
    Device::CrashReporter::Get().Log("Enabled product " + product.id + " from a duplicate transaction.");
}

bool EngineMarket::IsSubscriptionActive(const std::string& productId) const
{
    return _status == ModuleStatus::Ready && Billing::Get().IsSubscribed(productId);
}

void EngineMarket::RestorePurchasedProducts()
{
    OnRestoreStarted.Invoke();
    if (IsGoogleStoreSelected())
        Billing::Get().RestoreTransactions(std::bind_front(&EngineMarket::OnTransactionsRestored, shared_from_this()));
}

void EngineMarket::OnTransactionsRestored(bool success, const std::string& error) const
{
    Debug::Log(Format("[IAP] Transactions restored result: {0}{1}", success, error.empty() ? "" : ", error: " + error));
    if (success)
        OnRestoreProductsSuccess.InvokeGuarded();
    else
        OnRestoreProductsFailure.InvokeGuarded(error);
}

}
