#pragma once

#include "ads/units/banner_unit.h"

namespace Tumbletile
{

/// The footer banner. It refreshes on a timer that runs only while it is visible.
class FooterUnit final : public ABannerUnit
{
public:
    /// A loaded ad stays at least this long, however slow its load was.
    static constexpr float MinimumRefreshTimeInSeconds = 10;

    static std::shared_ptr<IBannerUnit> Create(BannerUnitData data);

private:
    explicit FooterUnit(const BannerUnitData& data);

    void HandleOnAdOpening() override;
    void EmitShowImpression() override;
    void AfterAdLoaded() override;
    void AfterSetVisibility(bool hasChanged) override;
    void ResumeRefresh(AdTimer& refresh) const;

    float _refreshTimeInSeconds;
    float _currentRefreshTime = 0;
};

}
