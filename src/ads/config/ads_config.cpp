/*
 * Merges the app's settings with remote values into an AdsConfig, and derives from it which ads a
 * player may get. FillConfig needs the mediation type to be settled. GetAdsPermissions keeps no
 * state, so it can be asked again whenever VIP or inventory change.
 */
#include "ads/config/ads_config.h"

#include "ads/config/inventory_ads_extension.h"
#include "app_core/declination/app_declination.h"
#include "runtime/format.h"
#include "store/vip/vip_interface.h"

namespace Tumbletile
{

AdsConfig ConfigurationHandler::FillConfig(const AppDeclination& declination, const AdsRemoteConfigData& remoteData,
                                           AdsMediationType mediationType)
{
    const MediationData* mediation = declination.ads.For(mediationType);
    // During Ads::InitializeAsync this exception ends the start-up with the status Error.
    if (!mediation)
        throw ArgumentException(Format("The app has no settings for the mediation {0}", mediationType));

    // Only the iOS settings carry a content address; for other apps it stays empty.
    const auto* ios = dynamic_cast<const AppDeclinationIOS*>(&declination);
    const AdsConfig::AmazonConfig amazon = {
        .isTestModeEnabled = mediation->amazon.isTestModeEnabled,
        .appId = mediation->amazon.appId,
        .contentUrl = ios ? ios->amazonContentUrl : "",
        .unitIds = remoteData.amazonAdUnits.Resolve(mediation->amazon.adUnitIds),
    };
    // The timers are not set here; Ads::SetupMediationAsync fills them in once the mediation
    // exists.
    return {
        .sdkKey = mediation->mediationKey,
        .showFooterOnInitialize = declination.ads.showFooterWhenReady,
        .amazon = amazon,
        .unitIds = remoteData.adUnits.Resolve(mediation->adUnitIds),
        .remoteData = remoteData,
    };
}

AdsPermissions PermissionsHandler::GetAdsPermissions(const MainLib::IInventory* inventory, const IVip* vip,
                                                     const AdsConfig* adsConfig)
{
    using namespace InventoryAdsExtension;
    if (!adsConfig)
        return {};

    // A kind without an ad unit id starts out forbidden, and the steps below can only narrow the
    // result.
    AdsPermissions allowed = {
        .isFooterAllowed = !adsConfig->unitIds.footer.empty(),
        .isMrecAllowed = !adsConfig->unitIds.mrec.empty(),
        .isInterstitialAllowed = !adsConfig->unitIds.interstitial.empty(),
        .isRewardedAllowed = !adsConfig->unitIds.rewarded.empty(),
    };
    if (!inventory)
        return allowed;

    const bool isVip = vip && vip->Status() == ModuleStatus::Ready && vip->IsActive();
    const bool isAdFree = isVip || HasNoAdsItem(*inventory);
    allowed.isFooterAllowed &= !isAdFree && !HasNoFootersItem(*inventory);
    allowed.isMrecAllowed &= !isAdFree && !HasNoMrecsItem(*inventory);
    allowed.isInterstitialAllowed &= !isAdFree && !HasNoInterstitialsItem(*inventory);
    // Being ad-free leaves rewarded ads alone: with all ids set and no blocking items, an active
    // VIP gets false for the footer, medium rectangle and interstitial, and true here.
    allowed.isRewardedAllowed &= !HasNoRewardedItem(*inventory);
    return allowed;
}

}
