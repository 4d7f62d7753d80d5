#pragma once

#include "ads/mediation/ad_clients.h"

namespace Tumbletile
{

/// Stands in for a fast client that a mediation lacks: it never loads, and raises nothing.
class EmptyFullscreenClient final : public IFullscreenAdClient
{
public:
    static std::shared_ptr<IFullscreenAdClient> CreateFastInterstitial(const std::string& adUnitId);
    static std::shared_ptr<IFullscreenAdClient> CreateFastRewarded(const std::string& adUnitId);

    explicit EmptyFullscreenClient(std::string name) : IFullscreenAdClient(std::move(name), "", "") {}

    std::string GetMediationAdapterClassName() const override { return Name(); }
    bool IsLoaded() const override { return false; }
    void LoadAd() override {}
    void Show() override {}
    void Destroy() override {}
};

}
