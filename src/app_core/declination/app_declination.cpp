#include "app_core/declination/app_declination.h"

namespace Tumbletile
{

void NotificationTextures::Fields(JsonFields& field)
{
    field("Id", id);
    field("Texture", texture);
}

void LocalizedNotificationDefinition::Fields(JsonFields& field)
{
    field("Message", message);
    field("LargeIconId", largeIconId);
    field("IconId", iconId);
}

void AppDeclination::Fields(JsonFields& field)
{
    field("AppName", appName);
    field("CompanyName", companyName);
    field("GameShortCode", gameShortCode);
    field("faqIDs", faqIDs);
    field("BundleId", bundleId);
    field("UserAgreementLink", userAgreementLink);
    field("PrivacyAndPolicyLink", privacyAndPolicyLink);
    field("LocalizationUseFallbackLang", localizationUseFallbackLang);
    field("LocalizationFallbackLang", localizationFallbackLang);
    field("IsGameHandlingAppRatingManually", isGameHandlingAppRatingManually);
    field("IsGameHandlingNotificationsManually", isGameHandlingNotificationsManually);
    field("RoundsPlayedBeforePermissionRequest", roundsPlayedBeforePermissionRequest);
    field("NotificationTitle", notificationTitle);
    field("LargeNotificationsIcons", largeNotificationsIcons);
    field("NotificationsIcons", notificationsIcons);
    field("NotificationMessages", notificationMessages);
    field("NotificationDefinitions", notificationDefinitions);
    field("AppsFlyerTracker", appsFlyerTracker);
    field("Ads", ads);
    field("SharingEnabled", sharingEnabled);
    field("ShareImage", shareImage);
    field("VipData", vipData);
    field("EnableAsynchronousInitialization", enableAsynchronousInitialization);
    field("ResetAudioSettingsAfterFullScreenAds", resetAudioSettingsAfterFullScreenAds);
    field("IAPEnabled", iapEnabled);
    field("ShowStatusBar", showStatusBar);
    field("LeaderboardsEnabled", leaderboardsEnabled);
    field("LeaderboardId", leaderboardId);
    field("DevLeaderboardId", devLeaderboardId);
    field("SkarvetMode", skarvetMode);
    field("SkarvetEnvironment", skarvetEnvironment);
    field("SkarvetProdApiKey", skarvetProdApiKey);
    field("SkarvetProdHMacKey", skarvetProdHMacKey);
    field("SkarvetStagingApiKey", skarvetStagingApiKey);
    field("SkarvetStagingHMacKey", skarvetStagingHMacKey);
}

void AppDeclinationAndroid::Fields(JsonFields& field)
{
    AppDeclination::Fields(field);
    field("GoogleDriveEnabled", googleDriveEnabled);
    field("GpgsGameId", gpgsGameId);
    field("OptimizeAdInitialization", optimizeAdInitialization);
    field("OptimizeAdLoading", optimizeAdLoading);
}

void AppDeclinationIOS::Fields(JsonFields& field)
{
    AppDeclination::Fields(field);
    field("AppleId", appleId);
    field("AmazonContentUrl", amazonContentUrl);
    field("iCloudEnabled", iCloudEnabled);
}

}
