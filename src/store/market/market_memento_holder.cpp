#include "store/market/market_memento_holder.h"

#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "runtime/json_converters.h"

#include <algorithm>

namespace Tumbletile
{

void MarketMementoHolder::Memento::Fields(JsonFields& field)
{
    field("Item1", purchase);
    field("Item2", captured);
}

MarketMementoHolder::MarketMementoHolder(IMarket& market)
{
    if (auto stored = LoadUnlessDamaged<std::vector<Memento>>(SaveKey))
        _lifetimePurchases = std::move(*stored);
    market.OnPurchasedProductSuccess.Add(this, &MarketMementoHolder::CapturePurchase);
}

void MarketMementoHolder::CapturePurchase(const Purchase& purchase, bool)
{
    const auto isSame = [&](const Memento& each) { return each.purchase.transactionId == purchase.transactionId; };
    if (std::ranges::any_of(_lifetimePurchases, isSame))
        return;
    _lifetimePurchases.push_back({purchase, DateTime::Now()});
    DataCache::SaveData(SaveKey, _lifetimePurchases);
}

}
