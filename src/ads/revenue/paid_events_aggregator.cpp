/*
 * Holds what the purchase-reporting aggregators share: the remote settings, the threshold test and
 * the sending. Sums stay in whole micros and become decimal dollars only to be compared or sent.
 * An override of UpdateConfiguration has to call the base one, or the threshold and the copy
 * setting stay as they were.
 */
#include "ads/revenue/paid_events_aggregator.h"

#include "ads/config/ads_constants.h"
#include "analytics/firebase/firebase_analytics.h"
#include "analytics/providers/facebook_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/task_extensions.h"
#include "runtime/json_record.h"
#include "runtime/type_name.h"

namespace Tumbletile
{

// The strings are the keys of the remote JSON and must match it, whatever the members are called.
void AdRevenueRemoteConfigData::Fields(JsonFields& field)
{
    field("FirebaseThreshold", firebaseThreshold);
    field("FbAggregatorType", fbAggregatorType);
    field("FbAggregatorThreshold", fbAggregatorThreshold);
    field("Inter25MaxHours", inter25MaxHours);
    field("Inter25TriggerCount", inter25TriggerCount);
    field("ShouldSendFbIapToOtherProviders", shouldSendFbIapToOtherProviders);
}

void AFacebookAggregator::UpdateConfiguration(const AdRevenueRemoteConfigData& data)
{
    _threshold = data.fbAggregatorThreshold.value_or(DefaultThreshold());
    _shouldSendToOtherProviders = data.shouldSendFbIapToOtherProviders;
    const std::string configured = data.fbAggregatorThreshold ? _threshold.ToString("#.##") : "";
    Debug::Log(Format("[LTV] {0} updated threshold to ${1} or μ${2}", TypeName(typeid(*this)), configured,
                      _threshold * AdsConstants::DollarsToMicroDollars));
}

Decimal AFacebookAggregator::ThresholdMicros() const
{
    return _threshold * AdsConstants::DollarsToMicroDollars;
}

bool AFacebookAggregator::IsEnough(std::int64_t micros) const
{
    // Reaching the threshold is enough: at $0.50, 500,000 micros pass and 499,999 do not.
    return AdsConstants::MicroDollarsToDollars(micros) >= _threshold;
}

void AFacebookAggregator::SendPurchase(std::int64_t micros, const std::string& firebaseEventName) const
{
    const Decimal dollars = AdsConstants::MicroDollarsToDollars(micros);
    // The call is not awaited, so the caller goes on without its outcome. The source is the
    // concrete class's name, as typeid looks through the reference.
    FireAndForget(_facebookManager.LogPurchaseAsync(dollars, "USD", {{"source", TypeName(typeid(*this))}}));
    if (_shouldSendToOtherProviders)
        FirebaseAnalytics::Instance().LogEvent(firebaseEventName,
                                               {{"value", double{dollars.ToFloat()}}, {"currency", "USD"}});
}

}
