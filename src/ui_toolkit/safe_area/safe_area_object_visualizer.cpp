/*
 * Draws the safe rectangle once at start, without following later changes.
 */
#include "ui_toolkit/safe_area/safe_area_object_visualizer.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/utilities/scene_extensions.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

namespace Tumbletile
{

void SafeAreaObjectVisualizer::OnStart()
{
    const float left = DeviceNotchUtility::LeftNotchWidth();
    const float bottom = DeviceNotchUtility::BottomNotchHeight();
    // Built from the notch queries rather than the engine's safe area, so it shows notches.json
    // values too. A width of 1000 with insets of 50 and 30 gives 920.
    const Rect safe = {left, bottom, Screen::Size().x - left - DeviceNotchUtility::RightNotchWidth(),
                       Screen::Size().y - bottom - DeviceNotchUtility::TopNotchHeight()};
    OutlineRect(Owner()->GetInParent<Ui::Canvas>()->Root(), safe, Color::Hex(0xFF00FF), 8);
}

}
