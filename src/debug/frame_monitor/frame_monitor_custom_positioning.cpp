/*
 * Shifts its element when it starts, down by the top notch's height or up by the default ad
 * height, or leaves it where it was laid out.
 */
#include "debug/frame_monitor/frame_monitor_custom_positioning.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/native/native.h"
#include "runtime/exception.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

namespace Tumbletile
{

void FrameMonitorCustomPositioning::OnStart()
{
    switch (_abjustForEnum)
    {
    case AdjustForEnum::None:
        return;
    case AdjustForEnum::Top:
        return AbjustPositionFromTop();
    case AdjustForEnum::Bottom:
        return AbjustPositionFromBottom();
    }
    // Each known case has returned by now, so only a value outside the enum gets here.
    throw ArgumentOutOfRangeException("abjustForEnum");
}

void FrameMonitorCustomPositioning::AbjustPositionFromTop() const
{
    MoveUp(-DeviceNotchUtility::TopNotchHeight());
}

void FrameMonitorCustomPositioning::AbjustPositionFromBottom() const
{
    MoveUp(Native::AdDefaultHeightInPx());
}

void FrameMonitorCustomPositioning::MoveUp(float pixels) const
{
    // Anchored positions are in canvas units, so 90 pixels at a scale factor of 1.5 become 60. The
    // result is added to the current position, so a second call would shift the element again.
    const float units = pixels / Owner()->GetInParent<Ui::Canvas>()->ScaleFactor();
    Transform().SetAnchoredPosition(Transform().AnchoredPosition() + Vector2{0, units});
}

}
