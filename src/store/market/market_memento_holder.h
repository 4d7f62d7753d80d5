#pragma once

#include "runtime/date_time.h"
#include "runtime/ref.h"
#include "store/market/market.h"

namespace Tumbletile
{

/// The stored log of every transaction that was ever completed on this device.
class MarketMementoHolder : public Tracked
{
public:
    static constexpr std::string_view SaveKey = "LifetimePurchasesMementos";

    struct Memento
    {
        Purchase purchase;
        /// In local time.
        DateTime captured;

        void Fields(JsonFields& field);
    };

    explicit MarketMementoHolder(IMarket& market);

    /// Oldest first, and one for each transaction id.
    const std::vector<Memento>& LifetimePurchases() const { return _lifetimePurchases; }

private:
    void CapturePurchase(const Purchase& purchase, bool isRestore);

    std::vector<Memento> _lifetimePurchases;
};

}
