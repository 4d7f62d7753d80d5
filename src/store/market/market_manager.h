#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "store/market/market.h"

namespace Tumbletile
{

/// Owns the one market of the program.
class MarketManager : public SingletonBehaviourWithGet<MarketManager>
{
public:
    explicit MarketManager(std::shared_ptr<IMarket> market) : _market(std::move(market)) {}

    /// Empty until the service library has started it.
    static Ref<MarketManager> Instance() { return Get(); }

    IMarket* Market() const { return _market.get(); }

private:
    std::shared_ptr<IMarket> _market;
};

}
