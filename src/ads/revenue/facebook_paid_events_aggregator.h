/*
 * Declares an aggregator whose only state of its own is a running total in micros, mirrored in a
 * stored record.
 */
#pragma once

#include "ads/revenue/paid_events_aggregator.h"

namespace Tumbletile
{

/// Reports all ad revenue to the social network as a purchase, whenever it reaches the threshold.
class FacebookPaidEventsAggregator final : public AFacebookAggregator
{
public:
    // Names the record on the device; a changed key would strand totals not yet sent.
    static constexpr const char* PrefsKey = "fb_ad_revenue_agg";
    static constexpr const char* FirebaseDuplicateEventName = "zq_fb_ad_revenue_agg";

    explicit FacebookPaidEventsAggregator(IFacebookManager& facebookManager);

    void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                        const std::string& mediationAdapterClassName) override;
    bool EvaluateAndSendEvent(bool force) override;
    // Resets memory only. The stored record stays until `EvaluateAndSendEvent` removes it or the
    // next save overwrites it.
    void ClearData() override { _data = {}; }
    std::string PrintData() const override;

private:
    struct PaidData
    {
        std::int64_t totalMicros = 0;

        void Fields(JsonFields& field);
    };

    Decimal DefaultThreshold() const override { return Decimal(4, 1); }

    PaidData _data;
};

}
