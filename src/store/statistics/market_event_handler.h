#pragma once

#include "runtime/ref.h"
#include "store/statistics/data_handler.h"

namespace Tumbletile
{

class EventManager;
struct Purchase;

/// Adds up what the player has spent, over all launches. Restored purchases count like new ones.
class MarketEventHandler : public Tracked
{
public:
    static constexpr const char* DATA_KEY = "market_statistics_data";

    struct Data
    {
        std::int64_t cumulativeIapRevenue = 0;
        std::string isoCurrencySymbol;

        void Fields(JsonFields& field);
    };

    explicit MarketEventHandler(EventManager& eventManager);

    /// In hundredths, of whatever currency each purchase had.
    std::int64_t CumulativeIapRevenue() const { return _dataHandler.data.cumulativeIapRevenue; }
    /// The code of the last purchase's currency.
    const std::string& IsoCurrencySymbol() const { return _dataHandler.data.isoCurrencySymbol; }

    std::string DumpData() const { return DataCache::Serialize(_dataHandler.data, true); }
    DataHandler<Data>& GetDataHandler() { return _dataHandler; }

private:
    void OnProductPurchased(const Purchase& purchase);

    DataHandler<Data> _dataHandler{DATA_KEY};
};

}
