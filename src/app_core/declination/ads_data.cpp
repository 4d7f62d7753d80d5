/*
 * Ties the ads settings to their JSON keys and picks the settings of one mediation. The records
 * nest: AdsData holds a MediationData for each of Admob and Max, and each of those holds its own
 * ad units and an Amazon part with a second set.
 */
#include "app_core/declination/ads_data.h"

namespace Tumbletile
{

void AdUnitIdsSet::Fields(JsonFields& field)
{
    field("Footer", footer);
    field("Mrec", mrec);
    field("Interstitial", interstitial);
    field("FastInterstitial", fastInterstitial);
    field("Rewarded", rewarded);
    field("FastRewarded", fastRewarded);
}

void AmazonData::Fields(JsonFields& field)
{
    field("AppId", appId);
    field("IsTestModeEnabled", isTestModeEnabled);
    field("AdUnitIds", adUnitIds);
}

void MediationData::Fields(JsonFields& field)
{
    field("MediationKey", mediationKey);
    field("AdUnitIds", adUnitIds);
    field("Amazon", amazon);
}

const MediationData* AdsData::For(AdsMediationType type) const
{
    if (type == AdsMediationType::Admob)
        return &admob;
    // The pointer leads into this object, so it must not outlive the AdsData.
    return type == AdsMediationType::Max ? &max : nullptr;
}

void AdsData::Fields(JsonFields& field)
{
    field("RemoveAdsProductId", removeAdsProductId);
    field("ShowFooterWhenReady", showFooterWhenReady);
    field("StartWithZeroHeightFooter", startWithZeroHeightFooter);
    field("DefaultMediation", defaultMediation);
    field("Admob", admob);
    field("Max", max);
}

}
