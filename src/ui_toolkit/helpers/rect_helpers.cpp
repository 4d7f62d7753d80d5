/*
 * Reads the scale of the canvas above a rectangle, and copies layout values from one rectangle to
 * another.
 */
#include "ui_toolkit/helpers/rect_helpers.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

float GetParentCanvasScaleFactor(const Ui::RectTransform& rect)
{
    const auto canvas = rect.Owner()->GetInParent<Ui::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

void CopyFrom(Ui::RectTransform& rect, const Ui::RectTransform& source)
{
    // All three go together, since the anchored position and the size delta are relative to the
    // anchors and mean something else under different ones.
    rect.SetAnchors(source.AnchorMin(), source.AnchorMax());
    rect.SetAnchoredPosition(source.AnchoredPosition());
    rect.SetSizeDelta(source.SizeDelta());
}

}
