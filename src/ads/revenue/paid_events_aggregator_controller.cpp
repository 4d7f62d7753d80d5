/*
 * Passes each impression to one fixed aggregator and to at most one optional one, which the remote
 * configuration chooses. Each update reads the configuration, swaps the optional aggregator if its
 * type has changed, and then configures those present. Before the first update has finished there
 * is no optional one.
 */
#include "ads/revenue/paid_events_aggregator_controller.h"

#include "ads/revenue/facebook_paid_events_aggregator.h"
#include "ads/revenue/firebase_paid_events_aggregator.h"
#include "ads/revenue/interstitial_based_paid_events_aggregator.h"
#include "app_core/backend/remote_config.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/task_extensions.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

namespace
{

void LogChange(std::string_view pattern, const IPaidEventsAggregator& aggregator)
{
    Debug::Log("[LTV] PaidEventsAggregatorController " + Format(pattern, TypeName(typeid(aggregator))));
}

}

// The fixed aggregator is a component on its own scene object under `parent`; the optional one is
// a plain object that this controller owns.
PaidEventsAggregatorController::PaidEventsAggregatorController(Ref<SceneObject> parent, IRemoteConfig& remoteConfig,
                                                               IFacebookManager& facebookManager)
    : _remoteConfig(remoteConfig),
      _facebookManager(facebookManager),
      _firebaseAggregator(
          SceneObject::Create("PaidEventsAggregatorController", parent)->Add<FirebasePaidEventsAggregator>())
{
}

void PaidEventsAggregatorController::FollowRemoteConfig()
{
    const auto update = [this] { FireAndForget(UpdateThresholdAsync()); };
    // Without this direct call nothing would be configured until the next fetch.
    update();
    _remoteConfig.OnConfigFetched.Add(this, update);
}

void PaidEventsAggregatorController::AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                                    const std::string& mediationAdapterClassName) const
{
    for (IPaidEventsAggregator* aggregator : All())
        aggregator->AggregateEvent(valueMicros, adType, mediationAdapterClassName);
}

std::vector<IPaidEventsAggregator*> PaidEventsAggregatorController::All() const
{
    std::vector<IPaidEventsAggregator*> all = {_firebaseAggregator.Get(), _optionalAggregator.get()};
    // Callers can use the pointers without a null check, but should not keep them, since a change
    // of type destroys the optional aggregator.
    std::erase(all, nullptr);
    return all;
}

Task<> PaidEventsAggregatorController::UpdateThresholdAsync()
{
    const auto fetched =
        co_await _remoteConfig.DeserializeAsync<AdRevenueRemoteConfigData>(AdRevenueRemoteConfigData::KeyName, "LTV");
    // When nothing comes back, the defaults apply. Their type is None, so an optional aggregator
    // already in place is removed.
    const AdRevenueRemoteConfigData data = fetched.value_or(AdRevenueRemoteConfigData());
    // New thresholds alone keep the object and what it has gathered.
    if (data.fbAggregatorType != _optionalType)
        SelectOptionalAggregator(data.fbAggregatorType);
    // This has to follow the swap, since a new aggregator starts without its configured limits.
    for (IPaidEventsAggregator* aggregator : All())
        aggregator->UpdateConfiguration(data);
}

void PaidEventsAggregatorController::SelectOptionalAggregator(FbAggType type)
{
    // `removed` keeps the old object alive for the log and destroys it before the new one is
    // built. Nothing calls ClearData, so a saved interstitial window stays on disk and loads again
    // if that type returns.
    if (const auto removed = std::exchange(_optionalAggregator, nullptr))
        LogChange("removing {0} because settings do not allow it", *removed);

    if (type == FbAggType::Threshold)
        _optionalAggregator = std::make_unique<FacebookPaidEventsAggregator>(_facebookManager);
    else if (type == FbAggType::Inter25)
        _optionalAggregator = std::make_unique<InterstitialBasedPaidEventsAggregator>(_facebookManager);
    _optionalType = type;
    if (_optionalAggregator)
        LogChange("registering {0} because settings allow it", *_optionalAggregator);
}

}
