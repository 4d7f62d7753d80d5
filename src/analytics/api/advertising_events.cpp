/*
 * Reports ad views and ad revenue. A view goes through the analytics manager, once with parameters
 * and up to twice more as a single name built from the same parts. The impression, reward and
 * revenue reports bypass the manager through SendDirectly, which logs a service's exception
 * instead of letting it reach the ad code.
 */
#include "analytics/api/advertising_events.h"

#include "analytics/api/analytics.h"
#include "device/analytics/firebase_analytics_sdk.h"

namespace Tumbletile::Analytics
{

void SendAdAnalytics(AdvertisementType type, AdvertisementEvent eventType)
{
    Advertisement(type, eventType, CurrentAppScreen(), CurrentGameMode());
}

void Advertisement(AdvertisementType ads, AdvertisementEvent adsEvent, AppScreen screen, Tumbletile::GameMode mode)
{
    const std::string group = ads == AdvertisementType::Rewarded ? "ads_rewarded" : "ads";
    const std::string type = GetAnalyticsName(ads);
    const std::string event = GetAnalyticsName(adsEvent);
    const std::string screenName = GetAnalyticsName(screen);
    const std::string modeName = GetAnalyticsName(mode);

    SendEvent(group, "zq_ads", {{"type", type}, {"event", event}, {"screen", screenName}, {"mode", modeName}});
    // A medium rectangle gives "zq_ads_medium_rect_" followed by the event's name.
    SendDuplicated(group, Format("zq_ads_{0}_{1}", type, event));
    // The mode is added on the game screen only. Elsewhere the pattern has no {3} and the last
    // argument goes unused, so a fast interstitial's name ends in "_end_game" on that screen.
    const auto longPattern = screen == AppScreen::Game ? "zq_ads_{0}_{1}_{2}_{3}" : "zq_ads_{0}_{1}_{2}";
    SendDuplicated(group, Format(longPattern, type, event, screenName, modeName));
}

void SendAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnit,
                      const std::string& adFormat, double revenue, const std::string& currency)
{
    const Device::EventParameters parameters{
        {"ad_platform", adPlatform}, {"ad_source", adSource}, {"ad_unit_name", adUnit},
        {"ad_format", adFormat},     {"value", revenue},      {"currency", currency},
    };
    // Capturing by reference works because SendDirectly runs the call before it returns.
    SendDirectly([&] { Device::FirebaseAnalyticsSdk::Get().LogEvent("ad_impression", parameters); });
}

void SendRewardedAdWatched()
{
    SendDirectly([] { Device::AppsFlyerSdk::Get().SendEvent("rewarded_ad_watched"); });
}

void LogAppsFlyerAdRevenue(Device::MediationNetwork mediationType, const std::string& adNetwork, double eventRevenue,
                           const std::string& revenueCurrency, const Device::AppsFlyerSdk::Values& additionalParameters)
{
    // Filled by position, with the currency before the amount, which is the reverse of this
    // function's own parameters.
    const Device::AFAdRevenueData revenue{adNetwork, mediationType, revenueCurrency, eventRevenue};
    SendDirectly([&] { Device::AppsFlyerSdk::Get().LogAdRevenue(revenue, additionalParameters); });
}

}
