#pragma once

#include "analytics/custom_events/custom_event_lib_interfaces.h"

namespace Tumbletile
{

/// Reads the advertising statistics. All is zero while there is no ads module.
class CustomEventsDataProvider : public ICustomEventLibDataProvider
{
public:
    float InterstitialRatio() const override;
    float AllAdsRatio() const override;
    std::int64_t CumulativeLtv() const override;
};

}
