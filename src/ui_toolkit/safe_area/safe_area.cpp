/*
 * Keeps a rectangle clear of notches and the footer by recomputing its anchors at start and
 * whenever the footer height or the window size changes. Both events lead to the same method,
 * which reads all values anew.
 */
#include "ui_toolkit/safe_area/safe_area.h"

#include "engine/render/screen.h"
#include "foundation/logging/debug.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"
#include "ui_toolkit/safe_area/safe_anchors.h"

namespace Tumbletile
{

void SafeArea::CompensateForNotches()
{
    // With no notch and the footer option off, the anchors stay as they were laid out.
    if (!DeviceNotchUtility::HasNotch() && !_options.compensateForFooter)
        return;
    const float footer = _options.compensateForFooter ? static_cast<float>(BannerHeightProvider::FooterHeight()) : 0;
    const float top = DeviceNotchUtility::TopNotchHeight();
    const float bottom = DeviceNotchUtility::BottomNotchHeight();
    Debug::LogFormat("Safe area: top notch {0}, bottom notch {1}, footer {2}", top, bottom, footer);
    // A bottom notch of 40 and a footer of 100 leave 140 free; with compensateForBottomNotch off,
    // both are ignored.
    StretchBetween(Transform(), _options.compensateForTopNotch ? top : 0,
                   _options.compensateForBottomNotch ? bottom + footer : 0);
}

void SafeArea::SubscribeOnFooterChanged()
{
    // Removing first keeps a repeated call from registering the handlers twice.
    UnsubscribeOnFooterChanged();
    BannerHeightProvider::OnFooterHeightChanged().Add(this, &SafeArea::CompensateForNotches);

    // The anchors are shares of the screen, of which the same footer takes another share in another window.
    Screen::OnResized().Add(this, &SafeArea::CompensateForNotches);
}

void SafeArea::UnsubscribeOnFooterChanged()
{
    BannerHeightProvider::OnFooterHeightChanged().Remove(this, &SafeArea::CompensateForNotches);
    Screen::OnResized().Remove(this, &SafeArea::CompensateForNotches);
}

}
