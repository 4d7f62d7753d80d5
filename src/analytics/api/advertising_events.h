#pragma once

#include "analytics/api/analytics_enums.h"
#include "device/analytics/apps_flyer_sdk.h"

/// Ad views, and the revenue reports that go straight to a service.
namespace Tumbletile::Analytics
{

/// `Advertisement` on the current screen and in the current mode.
void SendAdAnalytics(AdvertisementType type, AdvertisementEvent eventType);
void Advertisement(AdvertisementType ads, AdvertisementEvent adsEvent, AppScreen screen, Tumbletile::GameMode mode);

void SendAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnit,
                      const std::string& adFormat, double revenue, const std::string& currency);
void SendRewardedAdWatched();
void LogAppsFlyerAdRevenue(Device::MediationNetwork mediationType, const std::string& adNetwork, double eventRevenue,
                           const std::string& revenueCurrency,
                           const Device::AppsFlyerSdk::Values& additionalParameters = {});

}
