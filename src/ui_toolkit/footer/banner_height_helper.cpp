/*
 * Keeps a strip's height and position in step with the footer ad, once at the start and then at
 * each change while enabled.
 */
#include "ui_toolkit/footer/banner_height_helper.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

namespace Tumbletile
{

void BannerHeightHelper::OnStart()
{
    // The event tells only of changes, so the present height is fetched here.
    Adjust(BannerHeightProvider::FooterHeight());
}

void BannerHeightHelper::OnEnable()
{
    BannerHeightProvider::OnFooterHeightChanged().Add(this, &BannerHeightHelper::Adjust);
}

void BannerHeightHelper::OnDisable()
{
    BannerHeightProvider::OnFooterHeightChanged().Remove(this, &BannerHeightHelper::Adjust);
}

void BannerHeightHelper::Adjust(int height) const
{
    const float scale = Owner()->GetInParent<Ui::Canvas>()->ScaleFactor();
    Ui::RectTransform& strip = Transform();
    strip.SetPivot({0.5f, 0});
    // Pixels become canvas units: 150 pixels at a scale of 3 make 50.
    strip.SetSizeDelta({0, static_cast<float>(height) / scale});
    strip.SetAnchoredPosition(strip.AnchoredPosition().WithY(DeviceNotchUtility::BottomNotchHeight() / scale));
}

}
