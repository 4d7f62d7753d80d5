/*
 * Insets the rect's top and bottom edges each time it is enabled, keeping the left and right ones.
 */
#include "debug/menu/debug_menu_contents_resizer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_toolkit/footer/banner_height_provider.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

namespace Tumbletile
{

void DebugMenuContentsResizer::OnEnable()
{
    const float pixelsPerUnit = _parentCanvas->ScaleFactor();
    const float top = DeviceNotchUtility::TopNotchHeight() / pixelsPerUnit;
    // The footer height is already in rect units, so only the notch is divided: a 60-pixel notch
    // at scale 2 with a footer of 100 gives 130.
    const float bottom = DeviceNotchUtility::BottomNotchHeight() / pixelsPerUnit +
                         BannerHeightProvider::FooterHeightInRectUnits(*_parentCanvas);
    Ui::RectTransform& rect = Transform();
    // The offsets are replaced, not added to, so enabling again does not accumulate insets.
    rect.SetOffsets(rect.OffsetMin().WithY(bottom), rect.OffsetMax().WithY(-top));
}

}
