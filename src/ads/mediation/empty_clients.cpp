#include "ads/mediation/empty_clients.h"

namespace Tumbletile
{

std::shared_ptr<IFullscreenAdClient> EmptyFullscreenClient::CreateFastInterstitial(const std::string&)
{
    static const auto instance = std::make_shared<EmptyFullscreenClient>("EmptyInterstitialClient");
    return instance;
}

std::shared_ptr<IFullscreenAdClient> EmptyFullscreenClient::CreateFastRewarded(const std::string&)
{
    static const auto instance = std::make_shared<EmptyFullscreenClient>("EmptyRewardedClient");
    return instance;
}

}
