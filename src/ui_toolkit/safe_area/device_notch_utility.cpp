/*
 * Supplies the notch helpers with one shared provider, a conversion from pixels to world units and
 * a readable dump of the values. The dump goes through the same queries as other callers, and adds
 * the engine's raw safe area for comparison.
 */
#include "ui_toolkit/safe_area/device_notch_utility.h"

#include "engine/render/screen.h"
#include "foundation/utilities/scene_extensions.h"
#include "runtime/format.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

std::string DeviceNotchUtility::DebugString()
{
    const Rect safe = Screen::SafeArea();
    const std::string lines[] = {
        "Notch Data",
        Format("Has Notch: {0}", HasNotch()),
        Format("Top: {0}, height: {1}", HasTopNotch(), TopNotchHeight()),
        Format("Bottom: {0}, height: {1}", HasBottomNotch(), BottomNotchHeight()),
        Format("Left: {0}, width: {1}", HasLeftNotch(), LeftNotchWidth()),
        Format("Right: {0}, width: {1}", HasRightNotch(), RightNotchWidth()),
        Format("Screen Size: {0} x {1}", Screen::Width(), Screen::Height()),
        Format("Safe Area: (x:{0}, y:{1}, width:{2}, height:{3})", safe.x, safe.y, safe.width, safe.height),
    };
    return Join("\n", lines);
}

const INotchProvider& DeviceNotchUtility::Provider()
{
    // Created on first use and kept, so the choice of provider isn't made again later.
    static const auto provider = CreateNotchProvider();
    return *provider;
}

float DeviceNotchUtility::InWorldUnits(const Camera& camera, float pixels)
{
    // Fractions of a pixel are dropped before the conversion: 44.8 counts as 44.
    return TranslatePixelsToWorldUnits(camera, TruncateToInt(pixels), Screen::Height());
}

}
