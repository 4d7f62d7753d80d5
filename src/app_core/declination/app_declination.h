#pragma once

#include "app_core/declination/ads_data.h"
#include "app_core/declination/alternate_ios_app_icon.h"
#include "engine/assets/asset_link.h"
#include "engine/assets/data_asset.h"
#include "engine/host/system_language.h"
#include "foundation/localization/localization_string.h"
#include "store/vip/vip_data.h"

namespace Tumbletile
{

class AppRatingView;

enum class SkarvetMode
{
    None,
    General,
    Special,
};
TUMBLETILE_ENUM_NAMES(SkarvetMode, None, General, Special);

enum class SkarvetEnvironment
{
    Production,
    Staging,
};
TUMBLETILE_ENUM_NAMES(SkarvetEnvironment, Production, Staging);

/// A file of the editor's, by its identifier. Only the build tools follow it: the game keeps it as data.
struct GuidProperty
{
    std::string guid;

    void Fields(JsonFields& field);
};

/// A picture of the editor's, for the build tools: the game draws none of them.
struct GuidPropertyTexture : GuidProperty
{
};

/// The platforms' game services that the build sets up.
class GameProviders : public DataAsset
{
public:
    void Fields(JsonFields& /*field*/) {}
};

/// An icon that notifications name by its id.
struct NotificationTextures
{
    std::string id;
    /// The name of its art.
    std::string texture;

    void Fields(JsonFields& field);
};

/// One local notification that the game may send.
struct LocalizedNotificationDefinition
{
    LocalizationString message;
    std::string largeIconId;
    std::string iconId;

    void Fields(JsonFields& field);
};

/// What is particular to this game on one platform: names, links, identifiers and feature switches. The values come
/// from assets/config/AppDeclinations; `app/` adds the templates.
class AppDeclination : public DataAsset
{
public:
    std::string appName;
    std::string companyName;
    std::string gameShortCode;
    std::vector<std::int64_t> faqIDs;
    std::string bundleId;
    std::string userAgreementLink;
    std::string privacyAndPolicyLink;

    bool localizationOnlyEnglish = false;
    /// Under the resources folder, each with a folder for each language code.
    std::vector<std::string> localizationFolders;
    bool localizationUseFallbackLang = true;
    SystemLanguage localizationFallbackLang = SystemLanguage::English;

    bool isGameHandlingAppRatingManually = false;
    Template<AppRatingView> appRatingPopup;

    bool isGameHandlingNotificationsManually = false;
    int roundsPlayedBeforePermissionRequest = 7;
    LocalizationString notificationTitle;
    std::vector<NotificationTextures> largeNotificationsIcons;
    std::vector<NotificationTextures> notificationsIcons;
    std::vector<LocalizationString> notificationMessages;
    std::vector<LocalizedNotificationDefinition> notificationDefinitions;

    std::string appsFlyerTracker;
    std::string facebookAppId;
    std::string facebookDispayName;
    /// A secret, like the analytics keys: never log it.
    std::string facebookClientToken;
    GuidProperty fireBaseConfigFile;
    GuidProperty remoteConfigDefaults;
    AdsData ads;
    bool delayAppMeasurementInit = false;
    std::string shareUrl;
    bool sharingEnabled = false;
    /// The name of its art.
    std::string shareImage;
    VipData vipData;
    bool miniGamesEnabled = false;
    /// By name.
    std::vector<std::string> scenes;
    AssetLink<GameProviders> gameProviders;

    bool enableAsynchronousInitialization = false;
    bool resetAudioSettingsAfterFullScreenAds = false;
    bool cloudSyncEnabled = false;
    bool iapEnabled = false;
    bool showStatusBar = false;
    bool leaderboardsEnabled = false;
    std::string leaderboardId;
    std::string devLeaderboardId;

    SkarvetMode skarvetMode = SkarvetMode::General;
    SkarvetEnvironment skarvetEnvironment = SkarvetEnvironment::Production;
    /// These four are secrets: never log them.
    std::string skarvetProdApiKey;
    std::string skarvetProdHMacKey;
    std::string skarvetStagingApiKey;
    std::string skarvetStagingHMacKey;

    void Fields(JsonFields& field);
};

/// The per-app configuration on Android.
class AppDeclinationAndroid : public AppDeclination
{
public:
    bool googleDriveEnabled = false;
    std::string gpgsGameId;
    bool externalStorageEnabled = false;
    bool useEngineSplashScreen = false;
    GuidPropertyTexture splashScreen;
    bool renderOutsideSafeArea = false;
    GuidPropertyTexture notificationLargeIcon;
    GuidPropertyTexture notificationIcon;
    GuidPropertyTexture iconDefault;
    GuidPropertyTexture iconAdaptiveBackground432;
    GuidPropertyTexture iconAdaptiveForeground432;
    GuidPropertyTexture iconRound192;
    GuidPropertyTexture icon192;
    bool optimizeAdInitialization = true;
    bool optimizeAdLoading = true;

    const GuidPropertyTexture& DefaultIcon() const { return iconDefault; }
    std::vector<GuidPropertyTexture> Icons() const { return {icon192}; }

    void Fields(JsonFields& field);
};

/// The per-app configuration on iOS.
class AppDeclinationIOS : public AppDeclination
{
public:
    std::string appleId;
    std::string amazonContentUrl;
    bool iCloudEnabled = false;
    bool useStoryboardForLaunchScreen = false;
    GuidProperty launchImageContentsFile;
    GuidPropertyTexture splashScreen_640x960;
    GuidPropertyTexture splashScreen_640x1136;
    GuidPropertyTexture splashScreen_1024x768;
    GuidPropertyTexture splashScreen_2048x1536;
    GuidPropertyTexture iphone1X;
    GuidPropertyTexture iphone2x;
    GuidPropertyTexture iphone3x;
    GuidPropertyTexture ipad1x;
    GuidPropertyTexture ipad2x;
    GuidPropertyTexture iconDefault;
    GuidPropertyTexture icon180;
    GuidPropertyTexture icon167;
    GuidPropertyTexture icon152;
    GuidPropertyTexture icon144;
    GuidPropertyTexture icon120;
    GuidPropertyTexture icon114;
    GuidPropertyTexture icon76;
    GuidPropertyTexture icon72;
    GuidPropertyTexture icon57;
    std::vector<AlternateIosAppIcon> alternativeAppIcons;

    const GuidPropertyTexture& DefaultIcon() const { return iconDefault; }
    /// From the largest down.
    std::vector<GuidPropertyTexture> Icons() const
    {
        return {icon180, icon167, icon152, icon144, icon120, icon114, icon76, icon72, icon57};
    }

    void Fields(JsonFields& field);
};

}
