#pragma once

#include "analytics/api/analytics_enums.h"
#include "foundation/mediator/core_events.h"

namespace Tumbletile
{

/// A unit has loaded an ad from that network's adapter.
struct AdLoadedEvent : ICoreEvent
{
    AdLoadedEvent(AdvertisementType adType, std::string adapterClassName)
        : adType(adType), adapterClassName(std::move(adapterClassName))
    {
    }

    AdvertisementType adType;
    std::string adapterClassName;
};

}
