#pragma once

#include "runtime/json_record.h"

namespace Tumbletile
{

enum class AdsMediationType
{
    None,
    Admob,
    Max,
};
TUMBLETILE_ENUM_NAMES(AdsMediationType, None, Admob, Max);

/// The ad unit of each kind of ad.
struct AdUnitIdsSet
{
    std::string footer;
    std::string mrec;
    std::string interstitial;
    std::string fastInterstitial;
    std::string rewarded;
    std::string fastRewarded;

    void Fields(JsonFields& field);
};

/// The settings of the header bidder that a mediation may add.
struct AmazonData
{
    std::string appId;
    bool isTestModeEnabled = false;
    AdUnitIdsSet adUnitIds;

    void Fields(JsonFields& field);
};

/// The settings of one mediation.
struct MediationData
{
    std::string mediationKey;
    AdUnitIdsSet adUnitIds;
    AmazonData amazon;

    void Fields(JsonFields& field);
};

/// The ads settings of the per-app configuration.
struct AdsData
{
    std::string removeAdsProductId;
    bool showFooterWhenReady = true;
    bool startWithZeroHeightFooter = false;
    AdsMediationType defaultMediation = AdsMediationType::Admob;
    MediationData admob;
    MediationData max;

    /// Null for `None`.
    const MediationData* For(AdsMediationType type) const;

    void Fields(JsonFields& field);
};

}
