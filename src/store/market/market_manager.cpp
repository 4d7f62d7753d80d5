/*
 * Creates the program's market, starts it and reacts to its purchases. CreateInstance subscribes
 * the manager to the market before it returns, so the handler is in place before Initialize can
 * start the store. Each completed purchase then reaches HandlePurchasedProduct, which reports new
 * sales to attribution and passes the purchase to the event manager.
 */
#include "store/market/market_manager.h"

#include "analytics/api/purchase_events.h"
#include "app_core/events/event_manager.h"
#include "debug/test_device/test_device.h"
#include "device/billing/online_services.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"
#include "store/market/engine_market.h"

namespace Tumbletile
{

Ref<MarketManager> MarketManager::CreateInstance(EventManager& eventManager)
{
    if (Instance())
        return Instance();
    const auto object = CreatePersistentObject("MainLib - MarketManager");
    Debug::LogBreadcrumb(typeid(MarketManager), "CreateMarket");
    const auto manager = object->Add<MarketManager>(std::make_shared<EngineMarket>());
    manager->FollowMarket(eventManager);
    return manager;
}

IMarket* MarketManager::ReadyMarket()
{
    const auto manager = Instance();
    IMarket* market = manager ? manager->Market() : nullptr;
    // A market that is still starting or has failed gives null as well, so callers need only the
    // one check.
    return market && market->Status() == ModuleStatus::Ready ? market : nullptr;
}

std::string MarketManager::Environment()
{
    return TestDevice::Instance().IsEnabled() ? StagingEnvironment : ProductionEnvironment;
}

void MarketManager::FollowMarket(EventManager& eventManager)
{
    // Set before subscribing, since HandlePurchasedProduct uses the pointer without a check. The
    // event manager is not owned here and must outlive the subscription.
    _eventManager = &eventManager;
    _market->OnPurchasedProductSuccess.Add(this, &MarketManager::HandlePurchasedProduct);
}

Task<> MarketManager::Initialize(ProductList products)
{
    Debug::LogBreadcrumb(this, "Initialize");
    if (_market->Status() != ModuleStatus::WaitingInitialization)
        co_return;

    try
    {
        co_await Device::OnlineServices::Get().Initialize(Environment());
        Debug::Log("[MARKET] The online services have been successfully initialized.");
    }
    catch (const Exception& error)
    {
        Debug::LogError("[MARKET] The online services failed to initialize with error: " + error.Message() + ".");
    }
    // Reached after a caught error too, so a failure of the online services does not keep the
    // market from starting. The flag therefore says nothing about success.
    _isInitialized = true;
    _market->Initialize(*this, std::move(products));
}

void MarketManager::HandlePurchasedProduct(const Purchase& purchase, bool isRestore) const
{
    const auto product = _market->FindMlProductInfo(purchase.productId);
    // A pending payment that clears is reported as a restore, but it is the sale's only report.
    if (product && !product->IsSubscription() && (!isRestore || _market->ClearsPendingPayment(purchase)))
        Analytics::SendAppsFlyerPurchaseEvent(purchase.localCurrency, purchase.localPrice.ToString(),
                                              purchase.productId);
    // Sent for every purchase, including restores, subscriptions and products that are not
    // configured.
    _eventManager->EmitOnProductPurchased(purchase);
}

}
