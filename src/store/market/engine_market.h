/*
 * Declares the market that offers IMarket to the game and at the same time listens to the billing
 * service. An instance must be owned by a shared pointer before Initialize is called, as that
 * method takes shared and weak pointers to itself.
 */
#pragma once

#include "device/billing/billing.h"
#include "runtime/task.h"
#include "store/market/market.h"

#include <optional>

namespace Tumbletile
{

/// The market on top of the device's billing service. The market manager owns it.
class EngineMarket final : public IMarket,
                           public Device::IBillingListener,
                           public std::enable_shared_from_this<EngineMarket>
{
public:
    /// In seconds.
    static constexpr float TimeoutDuration = 10;

    // Fires at the start of RestorePurchasedProducts, before billing is asked.
    Event<> OnRestoreStarted;

    static bool IsGoogleStoreSelected();
    static bool IsAppleStoreSelected();

    ModuleStatus Status() const override { return _status; }
    void Initialize(Component& hostComponent, ProductList configuredProducts) override;
    bool PurchaseProduct(const std::string& productId) override;
    // True from an accepted PurchaseProduct until the listeners of its result have run.
    bool IsPurchaseInProgress() const override { return _runningPurchase.has_value(); }
    bool IsSubscriptionActive(const std::string& productId) const override;
    void RestorePurchasedProducts() override;

    void OnInitialized(const std::vector<Device::BillingProduct>& products) override;
    void OnInitializeFailed(const std::string& reason, const std::string& message) override;
    void ProcessPurchase(const Device::BillingProduct& product) override;
    void OnPurchaseFailed(const Device::BillingProduct& product, Device::BillingFailure reason) override;

private:
    // Static, with the pointer as a parameter, because the coroutine then keeps its own copy for
    // the whole wait.
    static Task<> TimeOut(std::shared_ptr<EngineMarket> market);

    /// Returns its lines for the log.
    std::string AddProduct(const Device::BillingProduct& storeProduct);
    // An empty result means that the purchase may start.
    std::optional<std::string> RefusalOf(const std::string& productId) const;
    void TakeOverDuplicate(const Device::BillingProduct& product);
    void OnTransactionsRestored(bool success, const std::string& error) const;

    // Moves from waiting to initialising, then to ready or error. A late answer from billing can
    // still turn error into ready.
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    /// The id of the product that the player is buying.
    std::optional<std::string> _runningPurchase;
};

}
