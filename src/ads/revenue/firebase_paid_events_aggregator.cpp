/*
 * Collects ad revenue in a total and two breakdowns, and logs them as one analytics event when the
 * total reaches the configured threshold or the game is about to go away. Unsent sums are saved
 * after each payment and loaded again in `OnCreate`.
 */
#include "ads/revenue/firebase_paid_events_aggregator.h"

#include "ads/config/ads_constants.h"
#include "analytics/api/analytics.h"
#include "analytics/providers/firebase_name_rules.h"
#include "device/analytics/firebase_analytics_sdk.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "foundation/utilities/string_extensions.h"
#include "platform/native/native.h"

namespace Tumbletile
{

void FirebasePaidEventsAggregator::PaidData::Fields(JsonFields& field)
{
    field("TotalMicros", totalMicros);
    field("PerType", perType);
    field("PerNetwork", perNetwork);
}

void FirebasePaidEventsAggregator::OnCreate()
{
    _data = LoadUnlessDamaged<PaidData>(PrefsKey).value_or(PaidData());
}

void FirebasePaidEventsAggregator::UpdateConfiguration(const AdRevenueRemoteConfigData& data)
{
    // The remote value is in dollars and the sums are in micros, so it is converted once here.
    // Sums already collected are not tested against the new threshold until the next evaluation.
    _threshold = data.firebaseThreshold * AdsConstants::DollarsToMicroDollars;
    Debug::Log(Format("[LTV] {0} updated threshold to ${1:#.##} or micro${2}", "FirebasePaidEventsAggregator",
                      data.firebaseThreshold, _threshold));
}

void FirebasePaidEventsAggregator::AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                                  const std::string& mediationAdapterClassName)
{
    // Each payment goes into all three, so either breakdown adds up to the total: 300 from one
    // kind and 200 from another over the same network give a total of 500, 300 and 200 by type,
    // and 500 for the network.
    _data.totalMicros += valueMicros;
    _data.perNetwork[StripNamespace(mediationAdapterClassName)] += valueMicros;
    _data.perType[adType] += valueMicros;
    if (!EvaluateAndSendEvent(false))
        DataCache::SaveData(PrefsKey, _data);
}

bool FirebasePaidEventsAggregator::EvaluateAndSendEvent(bool force)
{
    // A total equal to the threshold is sent. Force skips the threshold but not the zero test, so
    // quitting without revenue logs nothing.
    if (_data.totalMicros == 0 || (!force && Decimal(_data.totalMicros) < _threshold))
        return false;
    Send();
    ClearData();
    DataCache::RemoveData(PrefsKey);
    return true;
}

void FirebasePaidEventsAggregator::Send() const
{
    using namespace AnalyticsSystem;
    Device::EventParameters parameters = {{TotalParameterKey, _data.totalMicros}};
    for (const auto* sums : {&_data.perType, &_data.perNetwork})
    {
        for (const auto& [key, micros] : *sums)
        {
            // Characters are replaced before the cut, so the length limit applies to the final
            // text. A name that still fails validation loses its own parameter, while its revenue
            // remains in the total.
            const auto name =
                FirebaseDataTruncator::TruncateParameterName(FirebaseDataCharReplacer::ReplaceInvalidCharacters(key));
            if (FirebaseDataValidator::ValidateParameterName(EventName, name))
                parameters.push_back({name, micros});
        }
    }
    Analytics::SendDirectly([&] { Device::FirebaseAnalyticsSdk::Get().LogEvent(EventName, parameters); });
}

std::string FirebasePaidEventsAggregator::PrintData() const
{
    return DataCache::Serialize(_data, true);
}

void FirebasePaidEventsAggregator::OnApplicationPause(bool isPaused)
{
    // iOS may end a suspended app without a quit call, so going to the background is the last
    // dependable moment to send there.
    if (isPaused && Native::IsIos())
        EvaluateAndSendEvent(true);
}

void FirebasePaidEventsAggregator::OnApplicationQuit()
{
    if (Native::IsAndroid())
        EvaluateAndSendEvent(true);
}

}
