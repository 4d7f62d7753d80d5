/*
 * Works out how much room the notches and the footer take at the top and bottom, then moves the
 * rectangle out of it. OnCreate finds the canvas and settles which of two ways applies; the first
 * pass comes at start, and later ones whenever the footer height changes while the element is
 * enabled. A pass may run many times, so Shift remembers what it has already applied.
 */
#include "ui_toolkit/safe_area/zq_rect_safe_area.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/scene_extensions.h"
#include "runtime/rounding.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"
#include "ui_toolkit/safe_area/safe_anchors.h"

#include <utility>

namespace Tumbletile
{

bool ZqRectSafeArea::IsFullScreen(const Ui::RectTransform& rect)
{
    // Compared with squared lengths, so an anchor may lie about 0.00001 from its corner.
    constexpr float Tolerance = 9.99999944e-11f;
    return rect.AnchorMin().LengthSquared() < Tolerance &&
           (rect.AnchorMax() - Vector2::One()).LengthSquared() < Tolerance;
}

void ZqRectSafeArea::OnCreate()
{
    _canvas = Owner()->GetInParent<Ui::Canvas>();
    // Judged once, before any compensation, because stretching moves the anchors and a later test
    // would no longer see a full-screen rectangle.
    _isFullScreen = IsFullScreen(Transform());
    if (!_canvas)
        Debug::LogError("Could not find a Canvas component in the parent hierarchy. Will not adjust to safe area.");
}

void ZqRectSafeArea::OnEnable()
{
    BannerHeightProvider::OnFooterHeightChanged().Add(this, &ZqRectSafeArea::CompensateForNotches);
}

void ZqRectSafeArea::OnDisable()
{
    BannerHeightProvider::OnFooterHeightChanged().Remove(this, &ZqRectSafeArea::CompensateForNotches);
}

void ZqRectSafeArea::CompensateForNotches()
{
    if (!_canvas || (!DeviceNotchUtility::HasNotch() && !_options.compensateForFooter))
        return;

    float top = _options.compensateForTopNotch ? DeviceNotchUtility::TopNotchHeight() : 0;
    float bottom = _options.compensateForBottomNotch ? DeviceNotchUtility::BottomNotchHeight() : 0;
    if (_options.compensateForFooter)
    {
        // The footer adds to the notch on its own side: a notch of 90 and a footer of 150 at the
        // top give 240.
        const bool isAtTop = BannerHeightProvider::CurrentFooterPosition() == FooterShowRequest::FooterPosition::Top;
        (isAtTop ? top : bottom) += static_cast<float>(BannerHeightProvider::FooterHeight());
    }

    if (_isFullScreen)
        StretchBetween(Transform(), top, bottom);
    else
        Shift(top, bottom);
}

void ZqRectSafeArea::Shift(float topOffset, float bottomOffset)
{
    if (topOffset > 0 && bottomOffset > 0)
        Debug::LogError("You're trying to adjust a non-fullscreen modal to both a top and bottom safe area. This is "
                        "not supported. Only the top will be adjusted.");

    // Positive is up, so a top offset of 88.6 becomes -88 and a bottom one becomes 88. The top
    // wins when both are set.
    const int pixels = topOffset > 0 ? -TruncateToInt(topOffset) : TruncateToInt(bottomOffset);
    const float shift = TranslatePixelsToRectUnits(_canvas->Root(), pixels, Screen::Size().y);
    // Only the difference from the last shift is added: going from -40 to -60 moves the rectangle
    // by -20, and repeating -60 moves it by nothing.
    const float change = shift - std::exchange(_appliedShift, shift);
    Transform().SetAnchoredPosition(Transform().AnchoredPosition() + Vector2{0, change});
}

}
