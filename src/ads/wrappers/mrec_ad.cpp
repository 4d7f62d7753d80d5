/*
 * Positions the medium rectangle before showing it: the overloads reduce their input to whole
 * pixels for the integer one, which places the unit and calls the base class's Show.
 */
#include "ads/wrappers/mrec_ad.h"

#include "ads/mediation/ad_units.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

void MrecAd::Initialize(std::shared_ptr<IMrecUnit> mrec)
{
    // Copied here and moved below, since the base class needs the same unit.
    _mrecUnit = mrec;
    Bind(std::move(mrec));
}

bool MrecAd::Show(int x, int y, bool shouldTransposePivotToTopLeft)
{
    if (!IsAvailable())
        return false;
    // Turns y counted from the bottom into y counted from the top: on a screen 1920 high, 400
    // becomes 1520.
    _mrecUnit->SetPosition(x, Screen::Height() - y, shouldTransposePivotToTopLeft);
    return Show();
}

bool MrecAd::Show(Vector2 offset, bool pivotOnTopLeft)
{
    return Show(Math::RoundToInt(offset.x), Math::RoundToInt(offset.y), pivotOnTopLeft);
}

bool MrecAd::Show(const Ui::RectTransform& placeholder, bool isCanvasOverlay)
{
    const Vector3 world = placeholder.Owner()->Position();
    // An overlay canvas already has its positions in screen pixels; others need the camera's
    // projection.
    const Vector3 point = isCanvasOverlay ? world : Camera::Main()->WorldToScreenPoint(world);
    return Show(TruncateToInt(point.x), TruncateToInt(point.y), true);
}

}
