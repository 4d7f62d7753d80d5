#pragma once

#include "ads/mediation/ad_clients.h"

/// The clients over the second mediation's SDK. One that has an Amazon id asks for a bid before it loads. Each hears
/// the events of every unit of its format.

namespace Tumbletile::MaxClients
{

std::shared_ptr<IBannerAdClient> CreateFooterClient(const std::string& adUnitId, const std::string& amazonId);
std::shared_ptr<IBannerAdClient> CreateMrecClient(const std::string& adUnitId, const std::string& amazonId);
std::shared_ptr<IFullscreenAdClient> CreateInterstitialClient(const std::string& adUnitId, const std::string& amazonId);
std::shared_ptr<IFullscreenAdClient> CreateRewardedClient(const std::string& adUnitId, const std::string& amazonId);

}
