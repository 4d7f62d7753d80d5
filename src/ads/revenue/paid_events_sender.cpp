/*
 * Turns one paid impression into analytics events. SendLtvEvent converts the micros to currency
 * units and logs an extended list to Firebase, then reports the revenue to AppsFlyer and, on
 * Android, logs a shorter Firebase event. It ends by handing the raw micros to the aggregator
 * controller, which follows the remote config from construction on. The platform name and the
 * AppsFlyer network both come from the mediation type held at the moment of sending.
 */
#include "ads/revenue/paid_events_sender.h"

#include "ads/config/ads_constants.h"
#include "analytics/api/advertising_events.h"
#include "analytics/api/analytics.h"
#include "app_core/events/event_manager.h"
#include "device/analytics/firebase_analytics_sdk.h"
#include "platform/native/native.h"

namespace Tumbletile
{

PaidEventsSender::PaidEventsSender(Ref<SceneObject> parent, IRemoteConfig& remoteConfig,
                                   IFacebookManager& facebookManager, std::string applicationVersion)
    : _applicationVersion(std::move(applicationVersion)),
      _aggregatorController(
          std::make_shared<PaidEventsAggregatorController>(std::move(parent), remoteConfig, facebookManager))
{
    _aggregatorController->FollowRemoteConfig();
}

std::string PaidEventsSender::AdPlatform() const
{
    return AdsConstants::AdPlatformMap(_mediationType);
}

void PaidEventsSender::SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                                    const std::string& adUnitId, const std::string& mediationAdapterClassName,
                                    int impressionCount) const
{
    // The cast keeps the fraction: at a million micros to the unit, 2500 micros become 0.0025.
    const double value = static_cast<double>(valueMicros) / AdsConstants::DollarsToMicroDollars;
    Device::EventParameters common = {
        {"ad_platform", AdPlatform()},
        {"ad_unit_name", adUnitId},
        {"ad_format", adType},
        {"ad_source", mediationAdapterClassName},
        {"value", value},
    };

    // "count" is the hub's sum over all ads, while "count_type" is the number the caller passed.
    Device::EventParameters revenue = {
        {"valuemicros", valueMicros},
        {"currency", currency},
        {"adunitid", adUnitId},
        {"network", mediationAdapterClassName},
        {"type", adType},
        {"count", EventManager::Instance().SumOfAdsImpressions()},
        {"count_type", impressionCount},
        {"version", _applicationVersion},
    };
    revenue.insert(revenue.end(), common.begin(), common.end());
    // The lambda borrows the local list, so it has to run before this method returns.
    Analytics::SendDirectly([&] { Device::FirebaseAnalyticsSdk::Get().LogEvent(AdRevenueEventName, revenue); });

    // Every type other than Max is reported as AdMob, the initial None included.
    const auto network = _mediationType == AdsMediationType::Max ? Device::MediationNetwork::ApplovinMax
                                                                 : Device::MediationNetwork::GoogleAdMob;
    Analytics::LogAppsFlyerAdRevenue(network, mediationAdapterClassName, value, currency,
                                     {{"country", Native::CountryCode()},
                                      {"ad_unit", adUnitId},
                                      {"ad_type", adType},
                                      {"placement", ""},
                                      {"ecpm_payload", "encrypt"}});

    if (Native::IsAndroid())
    {
        // Added only after the copy into the revenue list, which has its own "currency" and would
        // otherwise carry it twice.
        common.push_back({"currency", currency});
        Analytics::SendDirectly(
            [&] { Device::FirebaseAnalyticsSdk::Get().LogEvent(CustomAdImpressionEventName, common); });
    }
    _aggregatorController->AggregateEvent(valueMicros, adType, mediationAdapterClassName);
}

}
