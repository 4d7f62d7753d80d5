#pragma once

#include "ads/wrappers/banner_ad.h"

namespace Tumbletile
{

class IMrecUnit;

namespace Ui
{
class RectTransform;
}

/// The medium rectangle, 300 x 250 dp, which the panels after a level show. The footer hides while it is visible.
class MrecAd final : public ABannerAd
{
public:
    MrecAd() : ABannerAd("mrec") {}

    void Initialize(std::shared_ptr<IMrecUnit> mrec);

    ZQAdType AdType() const override { return ZQAdType::MediumRect; }

    using ABannerAd::Show;
    /// Shows it at a screen pixel, with y counted from the bottom. With the flag the point is its middle, and else its
    /// top left corner. These three refuse while no ad is loaded.
    bool Show(int x, int y, bool shouldTransposePivotToTopLeft);
    bool Show(Vector2 offset, bool pivotOnTopLeft);
    bool Show(const Ui::RectTransform& placeholder, bool isCanvasOverlay);

private:
    std::shared_ptr<IMrecUnit> _mrecUnit;
};

}
