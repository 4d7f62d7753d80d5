#pragma once

#include "ads/mediation/ad_clients.h"

/// The clients over the native plug-in's ads. They move its events to the main thread, and leave a breadcrumb for each
/// request and event.

namespace Tumbletile::AdmobClients
{

std::shared_ptr<IBannerAdClient> CreateFooterClient(const std::string& adUnitId, const std::string& amazonId);
std::shared_ptr<IBannerAdClient> CreateMrecClient(const std::string& adUnitId, const std::string& amazonId);
/// A fast client is one with no Amazon id.
std::shared_ptr<IFullscreenAdClient> CreateInterstitialClient(const std::string& adUnitId, const std::string& amazonId);
std::shared_ptr<IFullscreenAdClient> CreateRewardedClient(const std::string& adUnitId, const std::string& amazonId);

}
