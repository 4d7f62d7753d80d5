#pragma once

#include "app_core/modules/service_locator.h"
#include "store/catalogue/catalogue.h"

namespace Tumbletile
{

/// The catalogue, and the two ways to buy from it.
class IStore
{
public:
    virtual ~IStore() = default;

    /// The answer comes through the market's events.
    virtual void Purchase(const std::string& productId) = 0;
    /// For coins of the service inventory. False when they are short.
    virtual bool Purchase(const StoreSystem::PriceEntry& item) = 0;

    /// Empty while there is no market.
    virtual const std::vector<StoreSystem::Assortment>& Assortments() const = 0;
    virtual const std::vector<StoreSystem::PriceList>& PriceLists() const = 0;

    /// In this launch.
    virtual bool HasMadeAtLeastOnePurchase() const = 0;
};

using Store = MainLib::ServiceLocator<IStore>;

}
