/*
 * Builds the one Statistics on first use, which subscribes its market handler to purchases.
 */
#include "store/statistics/statistics.h"

#include "app_core/events/event_manager.h"

namespace Tumbletile
{

Statistics& Statistics::Instance()
{
    static Statistics instance;
    return instance;
}

Statistics::Statistics() : _marketStatistics(EventManager::Instance()) {}

}
