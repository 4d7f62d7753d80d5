/*
 * Draws a banner or medium rectangle on a persistent canvas and keeps it at its size in dp. A new
 * placement is only stored; the late update works out the pixel rectangle from it and refits the
 * frame when that or the canvas scale has changed.
 */
#include "device/ads/banner_view.h"

#include "device/ads/house_ads.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"

namespace Tumbletile::Device
{

Ref<BannerView> BannerView::Create(AdFormat format)
{
    const auto canvas = Kit::Canvas("AdView", Kit::Layer::Ads, {}, AboveDebugMenu).Hidden();
    canvas->MakePersistent();
    const auto frame = canvas.Button(format == AdFormat::Banner ? "FooterAd" : "MrecAd").Clipped();
    const auto view = canvas.Add<BannerView>(format, frame);
    frame.Get<Ui::Button>()->OnClick.Add(view, [view] { view->OnClicked.Invoke(); });
    return view;
}

Vector2 BannerView::SizeInPixels(AdFormat format)
{
    if (format == AdFormat::Mrec)
        return MrecSizeDp * PixelsPerDp();
    return {Screen::Size().x, BannerHeightDp() * PixelsPerDp()};
}

void BannerView::SetHouseAd(int number)
{
    _frame->DestroyChildren();
    if (_format == AdFormat::Banner)
        HouseAds::DrawFooter(_frame, number);
    else
        HouseAds::DrawRectangle(_frame, number);
}

Rect BannerView::PixelRect() const
{
    const Vector2 size = SizeInPixels(_format);
    // The point counts down from the top left corner, the rectangle up from the bottom left: at y
    // 100 on a 2000-pixel screen, a 300-pixel ad starts at 1600.
    if (_placement.kind == BannerPlacement::Kind::AtPoint)
        return {_placement.point.x, Screen::Size().y - _placement.point.y - size.y, size.x, size.y};

    const Rect safe = Screen::SafeArea();
    const bool isOnTop = _placement.kind == BannerPlacement::Kind::TopCenter;
    return {(Screen::Size().x - size.x) / 2, isOnTop ? safe.y + safe.height - size.y : safe.y, size.x, size.y};
}

void BannerView::OnLateUpdate()
{
    // A banner is measured in dp, whatever the scale of the canvas.
    const Rect rect = PixelRect();
    const float canvasScale = Owner()->Get<Ui::Canvas>()->ScaleFactor();
    if (rect == _fittedRect && canvasScale == _fittedScale)
        return;
    _fittedRect = rect;
    _fittedScale = canvasScale;

    // The frame is laid out in house-ad units and then scaled: at 3.5 pixels per dp a unit is 1.33
    // pixels, so 1440 pixels hold 1080 units. Dividing by the canvas scale cancels the canvas's
    // own.
    const float pixelsPerUnit = PixelsPerDp() / HouseAds::UnitsPerDp;
    _frame.Size(Vector2{rect.width, rect.height} / pixelsPerUnit)
        .At(Ui::Anchor::BottomLeft, Vector2{rect.x, rect.y} / canvasScale)
        .Scale(pixelsPerUnit / canvasScale);
}

}
