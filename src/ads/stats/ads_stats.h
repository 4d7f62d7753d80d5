#pragma once

#include "ads/zq_ad_type.h"
#include "runtime/ordered_map.h"
#include "runtime/ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// How many full-screen ads the game wanted to show and did show, and what all ads have earned, since the install.
/// Every change is stored at once. The footer has no counts: asking for them throws.
class AdsStats : public Tracked
{
public:
    using Counts = OrderedMap<ZQAdType, int>;

    static constexpr std::string_view DesiredImpressionsPrefs = "desired_impressions_data";
    static constexpr std::string_view ImpressionsPrefs = "impressions_data";
    static constexpr std::string_view CumulativeLtvKey = "cumulative_ltv";
    /// The files of earlier versions, in the data folder. They are read once and deleted.
    static constexpr std::string_view DesiredImpressionsPath = "desiredImpressionsData.json";
    static constexpr std::string_view ImpressionsPath = "impressionsData.json";

    /// With the flag it counts what the service event hub reports.
    explicit AdsStats(bool shouldRegisterEvents);

    void RegisterDesiredImpressionOfAdType(ZQAdType adType);
    void RegisterImpressionOfAdType(ZQAdType adType);
    void ResetShowRatioOfAdType(ZQAdType adType);

    int GetTotalDesiredImpressionsOfAdType(ZQAdType adType) const;
    int GetTotalImpressionsOfAdType(ZQAdType adType) const;
    int GetDesiredImpressionOfAllAds() const;
    int GetImpressionsOfAllAds() const;
    /// Shown over wanted; 0 until there is one of each.
    float GetSuccessShowRatioOfAdType(ZQAdType adType) const;
    float GetSuccessShowRatioOfAllAds() const;

    /// In millionths of the currency's unit.
    std::int64_t CumulativeLtv() const { return _cumulativeLtv; }
    void SetCumulativeLtv(std::int64_t micros);

private:
    void OnAdPaidEvent(ZQAdType adType, std::int64_t valueMicros, const std::string& currency,
                       const std::string& adapterName);

    Counts _desiredImpressionsByAdType;
    Counts _impressionsByAdType;
    std::int64_t _cumulativeLtv = 0;
};

}
