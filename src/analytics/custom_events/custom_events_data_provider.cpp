/*
 * Fetches the ads module anew for each metric and passes on its statistics, so a rule checked
 * before the module exists compares against zero and later checks see the real figures.
 */
#include "analytics/custom_events/custom_events_data_provider.h"

#include "ads/ads.h"

namespace Tumbletile
{

float CustomEventsDataProvider::InterstitialRatio() const
{
    const auto ads = Ads::UnsafeInstance();
    return ads ? ads->Stats().GetSuccessShowRatioOfAdType(ZQAdType::Interstitial) : 0;
}

float CustomEventsDataProvider::AllAdsRatio() const
{
    const auto ads = Ads::UnsafeInstance();
    return ads ? ads->Stats().GetSuccessShowRatioOfAllAds() : 0;
}

std::int64_t CustomEventsDataProvider::CumulativeLtv() const
{
    const auto ads = Ads::UnsafeInstance();
    return ads ? ads->Stats().CumulativeLtv() : 0;
}

}
