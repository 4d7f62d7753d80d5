/*
 * Declares a sender whose application version is fixed at construction, while its mediation type
 * can change later and affects only events sent afterwards.
 */
#pragma once

#include "ads/revenue/paid_events_aggregator_controller.h"
#include "app_core/declination/ads_data.h"

namespace Tumbletile
{

/// Reports each paid impression to the analytics and attribution services, and hands it to the aggregators.
class PaidEventsSender
{
public:
    static constexpr const char* AdRevenueEventName = "ad_revenue";
    static constexpr const char* CustomAdImpressionEventName = "ad_impression_revenue";

    /// `parent` is the ads module's object.
    PaidEventsSender(Ref<SceneObject> parent, IRemoteConfig& remoteConfig, IFacebookManager& facebookManager,
                     std::string applicationVersion);

    AdsMediationType MediationType() const { return _mediationType; }
    // Set this before the first SendLtvEvent, because the type is read at each send and events
    // already sent keep the old one.
    void SetMediationType(AdsMediationType type) { _mediationType = type; }
    std::string AdPlatform() const;
    // The reference is to the same controller that SendLtvEvent feeds, and it can be changed
    // through a const sender.
    PaidEventsAggregatorController& Aggregators() const { return *_aggregatorController; }

    void SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                      const std::string& adUnitId, const std::string& mediationAdapterClassName,
                      int impressionCount) const;

private:
    std::string _applicationVersion;
    AdsMediationType _mediationType = AdsMediationType::None;
    std::shared_ptr<PaidEventsAggregatorController> _aggregatorController;
};

}
