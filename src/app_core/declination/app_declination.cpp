/*
 * Lists the JSON keys of the per-app configuration, one Fields method for each record. The Android
 * and iOS lists run the shared AppDeclination list first and then add their own keys. Each key
 * string is part of the file format: a member can be renamed freely, but a changed key no longer
 * matches the existing files. A new setting needs both a member in the header and a line here.
 */
#include "app_core/declination/app_declination.h"

#include "engine/render/sprite_json.h"

namespace Tumbletile
{

// GuidPropertyTexture inherits this, so a picture and a plain file have the same JSON shape, an
// object with one "Guid" key.
void GuidProperty::Fields(JsonFields& field)
{
    field("Guid", guid);
}

// Defined here because the struct's own header only forward-declares JsonFields. Nothing is
// checked at this point: IsValid is a separate call, and it refuses, for example, a 512x512 image,
// since both sides must be 1024.
void AlternateIosAppIcon::Fields(JsonFields& field)
{
    field("Name", name);
    field("Image", image);
}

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

// The member appRatingPopup has no key, because templates are added by the app and do not come
// from the JSON.
void AppDeclination::Fields(JsonFields& field)
{
    field("AppName", appName);
    field("CompanyName", companyName);
    field("GameShortCode", gameShortCode);
    // Starts in lower case, unlike the other keys of this list, and has to stay so to match the
    // files.
    field("faqIDs", faqIDs);
    field("BundleId", bundleId);
    field("UserAgreementLink", userAgreementLink);
    field("PrivacyAndPolicyLink", privacyAndPolicyLink);
    field("LocalizationOnlyEnglish", localizationOnlyEnglish);
    field("LocalizationFolders", localizationFolders);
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
    field("FacebookAppId", facebookAppId);
    // DataChecker marks this field by the same string, so the two spellings must change together.
    field("FacebookDispayName", facebookDispayName);
    field("FacebookClientToken", facebookClientToken);
    field("FireBaseConfigFile", fireBaseConfigFile);
    field("RemoteConfigDefaults", remoteConfigDefaults);
    // A nested object, whose own keys are listed in AdsData::Fields.
    field("Ads", ads);
    field("DelayAppMeasurementInit", delayAppMeasurementInit);
    field("ShareUrl", shareUrl);
    field("SharingEnabled", sharingEnabled);
    field("ShareImage", shareImage);
    field("VipData", vipData);
    field("MiniGamesEnabled", miniGamesEnabled);
    field("Scenes", scenes);
    field("GameProviders", gameProviders);
    field("EnableAsynchronousInitialization", enableAsynchronousInitialization);
    field("ResetAudioSettingsAfterFullScreenAds", resetAudioSettingsAfterFullScreenAds);
    field("CloudSyncEnabled", cloudSyncEnabled);
    field("IAPEnabled", iapEnabled);
    field("ShowStatusBar", showStatusBar);
    field("LeaderboardsEnabled", leaderboardsEnabled);
    field("LeaderboardId", leaderboardId);
    field("DevLeaderboardId", devLeaderboardId);
    // A new value of this enum or the next has to be added to its TUMBLETILE_ENUM_NAMES line as
    // well.
    field("SkarvetMode", skarvetMode);
    field("SkarvetEnvironment", skarvetEnvironment);
    // JSON written through this list would contain these keys, so the header's rule against
    // logging them covers such output too.
    field("SkarvetProdApiKey", skarvetProdApiKey);
    field("SkarvetProdHMacKey", skarvetProdHMacKey);
    field("SkarvetStagingApiKey", skarvetStagingApiKey);
    field("SkarvetStagingHMacKey", skarvetStagingHMacKey);
}

void AppDeclinationAndroid::Fields(JsonFields& field)
{
    // Without this call the shared settings, from AppName to the Skarvet keys, would not be
    // handled for Android.
    AppDeclination::Fields(field);
    field("GoogleDriveEnabled", googleDriveEnabled);
    field("GpgsGameId", gpgsGameId);
    field("ExternalStorageEnabled", externalStorageEnabled);
    field("UseEngineSplashScreen", useEngineSplashScreen);
    field("SplashScreen", splashScreen);
    field("RenderOutsideSafeArea", renderOutsideSafeArea);
    field("NotificationLargeIcon", notificationLargeIcon);
    field("NotificationIcon", notificationIcon);
    field("IconDefault", iconDefault);
    field("IconAdaptiveBackground432", iconAdaptiveBackground432);
    field("IconAdaptiveForeground432", iconAdaptiveForeground432);
    field("IconRound192", iconRound192);
    // Icons() returns this picture alone. The round and adaptive ones are reached through their
    // own members.
    field("Icon192", icon192);
    field("OptimizeAdInitialization", optimizeAdInitialization);
    field("OptimizeAdLoading", optimizeAdLoading);
}

void AppDeclinationIOS::Fields(JsonFields& field)
{
    // Handles the shared settings, as on Android.
    AppDeclination::Fields(field);
    field("AppleId", appleId);
    field("AmazonContentUrl", amazonContentUrl);
    field("iCloudEnabled", iCloudEnabled);
    field("UseStoryboardForLaunchScreen", useStoryboardForLaunchScreen);
    field("LaunchImageContentsFile", launchImageContentsFile);
    field("SplashScreen_640x960", splashScreen_640x960);
    field("SplashScreen_640x1136", splashScreen_640x1136);
    field("SplashScreen_1024x768", splashScreen_1024x768);
    field("SplashScreen_2048x1536", splashScreen_2048x1536);
    // The capital X is part of this key, while the 2x and 3x keys have a small one.
    field("Iphone1X", iphone1X);
    field("Iphone2x", iphone2x);
    field("Iphone3x", iphone3x);
    field("Ipad1x", ipad1x);
    field("Ipad2x", ipad2x);
    field("IconDefault", iconDefault);
    // The sizes run downwards as in Icons(), but that method keeps its own list, so a new size
    // needs a line in both places.
    field("Icon180", icon180);
    field("Icon167", icon167);
    field("Icon152", icon152);
    field("Icon144", icon144);
    field("Icon120", icon120);
    field("Icon114", icon114);
    field("Icon76", icon76);
    field("Icon72", icon72);
    field("Icon57", icon57);
    field("AlternativeAppIcons", alternativeAppIcons);
}

}
