#pragma once

#include "ads/stats/ad_loaded_event.h"
#include "foundation/mediator/mediator.h"

namespace Tumbletile
{

/// Notes for crash reports which network delivered the last ad of each format.
class AdsCrashlyticsKeysHandler : public Tracked
{
public:
    explicit AdsCrashlyticsKeysHandler(Mediator<ICoreEvent>& mediator);

private:
    void LogCustomKey(const AdLoadedEvent& loaded) const;
};

}
