#pragma once

#include "ads/revenue/paid_events_aggregator.h"
#include "runtime/ref.h"
#include "runtime/task.h"

#include <vector>

namespace Tumbletile
{

class IRemoteConfig;
class SceneObject;

/// Owns the revenue aggregators that the remote configuration asks for, and hands each paid impression to all.
class PaidEventsAggregatorController : public Object
{
public:
    PaidEventsAggregatorController(Ref<SceneObject> parent, IRemoteConfig& remoteConfig,
                                   IFacebookManager& facebookManager);

    /// Configures the aggregators now, and again after every fetch.
    void FollowRemoteConfig();
    void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                        const std::string& mediationAdapterClassName) const;

    /// The one that is always there, and then the optional one, if any.
    std::vector<IPaidEventsAggregator*> All() const;

private:
    Task<> UpdateThresholdAsync();
    void SelectOptionalAggregator(FbAggType type);

    IRemoteConfig& _remoteConfig;
    IFacebookManager& _facebookManager;
    Ref<IPaidEventsAggregator> _firebaseAggregator;
    FbAggType _optionalType = FbAggType::None;
    std::unique_ptr<IPaidEventsAggregator> _optionalAggregator;
};

}
