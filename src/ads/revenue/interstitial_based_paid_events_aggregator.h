#pragma once

#include "ads/revenue/impression_window.h"
#include "ads/revenue/paid_events_aggregator.h"

namespace Tumbletile
{

/// Reports the ad revenue of the last hours as a purchase, once they hold enough interstitials and enough revenue.
class InterstitialBasedPaidEventsAggregator final : public AFacebookAggregator
{
public:
    static constexpr const char* EventName = "zq_inter25_last24hr";
    /// The window's file in the data folder.
    static constexpr std::string_view SaveDataKey = "inter25";

    /// A file that cannot be read is reported and discarded.
    explicit InterstitialBasedPaidEventsAggregator(IFacebookManager& facebookManager);

    void AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                        const std::string& mediationAdapterClassName) override;
    void UpdateConfiguration(const AdRevenueRemoteConfigData& data) override;
    bool EvaluateAndSendEvent(bool force) override;
    /// `currentTime` is the device's instant, in UTC, as the impressions' times are.
    bool EvaluateAndSendEvent(DateTime currentTime, bool force);
    void ClearData() override;
    std::string PrintData() const override;
    int CountThreshold() const { return _countThreshold; }
    int HourThreshold() const { return _hourThreshold; }

private:
    Decimal DefaultThreshold() const override { return 0; }
    void LoadFromBinary();
    void SaveToBinary() const;

    std::vector<ImpressionWindow::EventData> _window;
    int _countThreshold = 0;
    int _hourThreshold = 0;
};

}
