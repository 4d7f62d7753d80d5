#pragma once

#include "runtime/date_time.h"
#include "store/statistics/market_event_handler.h"

namespace Tumbletile
{

/// The running totals about the player.
class Statistics
{
public:
    static Statistics& Instance();

    /// Start-up hook: begins to count.
    static void RuntimeInitialization() { Instance(); }

    static DateTime CurrentDateTime() { return DateTime::UtcNow(); }

    MarketEventHandler& MarketStatistics() { return _marketStatistics; }

private:
    Statistics();

    MarketEventHandler _marketStatistics;
};

}
