#pragma once

#include "runtime/decimal.h"
#include "runtime/enum_names.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tumbletile
{

class IFacebookManager;
class JsonFields;

/// Which aggregator reports to the social network.
enum class FbAggType
{
    None,
    Threshold,
    Inter25,
};
TUMBLETILE_ENUM_NAMES(FbAggType, None, Threshold, Inter25);

/// The remote value "ad_revenue_params". Thresholds are in dollars.
struct AdRevenueRemoteConfigData
{
    static constexpr const char* KeyName = "ad_revenue_params";

    Decimal firebaseThreshold = Decimal(1, 1);
    FbAggType fbAggregatorType = FbAggType::None;
    std::optional<Decimal> fbAggregatorThreshold = {};
    int inter25MaxHours = 24;
    int inter25TriggerCount = 25;
    bool shouldSendFbIapToOtherProviders = false;

    void Fields(JsonFields& field);
};

/// Sums paid impressions, across launches, and reports the sum as one event once it is large enough.
class IPaidEventsAggregator
{
public:
    virtual ~IPaidEventsAggregator() = default;

    virtual void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                const std::string& mediationAdapterClassName) = 0;
    virtual void UpdateConfiguration(const AdRevenueRemoteConfigData& data) = 0;
    /// True when it has sent its sum, and started again.
    virtual bool EvaluateAndSendEvent(bool force) = 0;
    virtual void ClearData() = 0;
    virtual std::string PrintData() const = 0;
};

/// What the two aggregators that report a purchase to the social network have in common.
class AFacebookAggregator : public IPaidEventsAggregator
{
public:
    explicit AFacebookAggregator(IFacebookManager& facebookManager) : _facebookManager(facebookManager) {}

    void UpdateConfiguration(const AdRevenueRemoteConfigData& data) override;
    Decimal ThresholdMicros() const;

protected:
    /// In dollars, for when the configuration has none.
    virtual Decimal DefaultThreshold() const = 0;

    bool IsEnough(std::int64_t micros) const;
    bool ShouldSendToOtherProviders() const { return _shouldSendToOtherProviders; }
    /// `firebaseEventName` is for the copy, if the configuration asks for one.
    void SendPurchase(std::int64_t micros, const std::string& firebaseEventName) const;

private:
    IFacebookManager& _facebookManager;
    Decimal _threshold;
    bool _shouldSendToOtherProviders = false;
};

}
