#pragma once

#include "device/ads/ad_format.h"
#include "engine/math/rect.h"
#include "engine/ui/node.h"
#include "runtime/event.h"

namespace Tumbletile::Device
{

/// The footer or the medium rectangle on the screen: a canvas of its own above the game's, which outlives the scenes.
class BannerView final : public Component
{
public:
    /// Hidden and blank at first.
    static Ref<BannerView> Create(AdFormat format);
    static Vector2 SizeInPixels(AdFormat format);

    BannerView(AdFormat format, Ui::Node frame) : _format(format), _frame(std::move(frame)) {}

    Event<> OnClicked;

    void SetHouseAd(int number);
    void SetPlacement(BannerPlacement placement) { _placement = placement; }

    void OnLateUpdate() override;

private:
    Rect PixelRect() const;

    AdFormat _format;
    Ui::Node _frame;
    BannerPlacement _placement;
    Rect _fittedRect;
    float _fittedScale = 0;
};

}
