#pragma once

#include "ads/units/banner_unit.h"

namespace Tumbletile
{

/// The medium rectangle. It has no refresh timer: it reloads when it is hidden with a stale ad.
class MrecUnit final : public ABannerUnit, public IMrecUnit
{
public:
    /// In dp.
    static constexpr float MrecWidth = 300;
    static constexpr float MrecHeight = 250;

    static std::shared_ptr<IMrecUnit> Create(BannerUnitData data);

    void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) override;
    void SetPositionBasedOnPercentage(float horizontal, float vertical) override;
    bool ShowMediumRectWithPercentageOfScreen(float horizontal, float vertical);

private:
    explicit MrecUnit(const BannerUnitData& data);

    void HandleOnAdOpening() override;
    void EmitShowImpression() override;
    void AfterSetVisibility(bool hasChanged) override;

    float _refreshTimeInSeconds;
};

}
