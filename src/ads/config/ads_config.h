#pragma once

#include "ads/config/ads_permissions.h"
#include "ads/config/ads_remote_config_data.h"

namespace Tumbletile
{

class AppDeclination;
class IVip;

namespace MainLib
{
class IInventory;
}

/// The configuration in force: the remote record over the per-app configuration. It is built once in each launch.
struct AdsConfig
{
    /// The header bidder has no fast units.
    struct AmazonConfig
    {
        bool isTestModeEnabled = false;
        std::string appId = {};
        /// Only on iOS.
        std::string contentUrl = {};
        AdUnitIdsSet unitIds = {};
    };

    std::string sdkKey = {};
    bool showFooterOnInitialize = false;
    AmazonConfig amazon = {};
    AdUnitIdsSet unitIds = {};
    AdsRemoteConfigData remoteData = {};
    /// The remote timers over the mediation's own, filled in when the mediation is set up.
    AdTimes timers = {};
};

namespace ConfigurationHandler
{
/// Throws `ArgumentException` for a mediation that the app has no settings for.
AdsConfig FillConfig(const AppDeclination& declination, const AdsRemoteConfigData& remoteData,
                     AdsMediationType mediationType);
}

namespace PermissionsHandler
{
/// Any of the three may be null.
AdsPermissions GetAdsPermissions(const MainLib::IInventory* inventory, const IVip* vip, const AdsConfig* adsConfig);
}

}
