#include "store/market/market_memento_holder.h"

#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "metagame/storage/stored_json.h"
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
    // The goods of the log's entries are granted by their count (`UnclaimedPurchases`), so a repeated transaction would
    // be granted again: it is dropped, and the log stored as the game wrote it.
    RangeCheck check;
    if (check.Distinct("TransactionId", _lifetimePurchases,
                       [](const Memento& each) -> const std::string& { return each.purchase.transactionId; }))
    {
        ReportOutOfRange(SaveKey, check);
        DataCache::SaveData(SaveKey, _lifetimePurchases);
    }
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
