#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "store/market/market.h"
#include "store/market/market_memento_holder.h"

namespace Tumbletile
{

class EventManager;

/// Owns the one market of the program, and passes its purchases on to attribution and to the service event hub.
class MarketManager : public SingletonBehaviourWithGet<MarketManager>
{
public:
    static constexpr const char* ProductionEnvironment = "production";
    static constexpr const char* StagingEnvironment = "staging";

    /// Makes the instance, with the engine market, unless it exists.
    static Ref<MarketManager> CreateInstance(EventManager& eventManager);

    /// Empty until the service library has started it.
    static Ref<MarketManager> Instance() { return Get(); }

    /// Null until purchases can be made.
    static IMarket* ReadyMarket();

    static std::string Environment();

    explicit MarketManager(std::shared_ptr<IMarket> market) : _market(std::move(market)), _mementoHolder(*_market) {}

    /// Starts the online services and then, however that went, the market.
    Task<> Initialize(ProductList products);

    IMarket* Market() const { return _market.get(); }
    const MarketMementoHolder& GetMarketMementoHolder() const { return _mementoHolder; }

    /// The start has been attempted.
    bool IsInitialized() const { return _isInitialized; }

private:
    void FollowMarket(EventManager& eventManager);
    void HandlePurchasedProduct(const Purchase& purchase, bool isRestore) const;

    std::shared_ptr<IMarket> _market;
    MarketMementoHolder _mementoHolder;
    EventManager* _eventManager = nullptr;
    bool _isInitialized = false;
};

}
