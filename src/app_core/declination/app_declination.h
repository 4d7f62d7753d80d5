#pragma once

#include "app_core/declination/ads_data.h"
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
    AdsData ads;
    bool sharingEnabled = false;
    /// The name of its art.
    std::string shareImage;
    VipData vipData;

    bool enableAsynchronousInitialization = false;
    bool resetAudioSettingsAfterFullScreenAds = false;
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
    bool optimizeAdInitialization = true;
    bool optimizeAdLoading = true;

    void Fields(JsonFields& field);
};

/// The per-app configuration on iOS.
class AppDeclinationIOS : public AppDeclination
{
public:
    std::string appleId;
    std::string amazonContentUrl;
    bool iCloudEnabled = false;

    void Fields(JsonFields& field);
};

}
