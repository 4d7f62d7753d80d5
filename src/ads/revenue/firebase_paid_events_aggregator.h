/*
 * Declares a scene component that is also a revenue aggregator, so that it receives the pause and
 * quit calls which trigger its forced sends.
 */
#pragma once

#include "ads/revenue/paid_events_aggregator.h"
#include "engine/scene/component.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

/// Sums ad revenue by kind and by network, and reports it at the threshold and when the game quits.
class FirebasePaidEventsAggregator final : public Component, public IPaidEventsAggregator
{
public:
    static constexpr const char* EventName = "ad_revenue_agg";
    static constexpr const char* TotalParameterKey = "valuemicros";
    // Has the same text as the event name but serves as the storage key, so either can change
    // without the other. A new key would leave unsent sums behind.
    static constexpr const char* PrefsKey = "ad_revenue_agg";

    void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                        const std::string& mediationAdapterClassName) override;
    void UpdateConfiguration(const AdRevenueRemoteConfigData& data) override;
    bool EvaluateAndSendEvent(bool force) override;
    // Empties the sums in memory; removing the stored record is left to `EvaluateAndSendEvent`.
    void ClearData() override { _data = {}; }
    std::string PrintData() const override;
    Decimal ThresholdMicros() const { return _threshold; }

    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

private:
    struct PaidData
    {
        std::int64_t totalMicros = 0;
        // Keyed by the ad type exactly as reported. Names are only made fit for Firebase when
        // sending.
        OrderedMap<std::string, std::int64_t> perType;
        OrderedMap<std::string, std::int64_t> perNetwork;

        void Fields(JsonFields& field);
    };

    void Send() const;

    PaidData _data;
    /// In micros.
    Decimal _threshold;
};

}
