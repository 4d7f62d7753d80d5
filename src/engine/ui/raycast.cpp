/*
 * Finds the interface objects that take taps at a screen point. Pending layout is applied first,
 * then the canvases are walked from the bottom up and the hits collected, and the list is reversed
 * so that the topmost comes first. Raycast takes the head of that list.
 */
#include "engine/ui/raycast.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <algorithm>

namespace Tumbletile::Ui
{
namespace
{

bool Covers(const Element& element, Insets padding, const Matrix& worldToScreen, Vector2 point)
{
    const RectTransform& rect = element.Transform();
    const Rect area = padding.Shrink(rect.LocalRect());
    // The bounds alone would accept the empty corners around a rotated rectangle, so the point is
    // also tested in local space. The bounds are still needed: for a rectangle flattened to no
    // area, ScreenToLocal gives zero for every point, which may lie inside.
    return TransformedBounds(worldToScreen * element.Owner()->LocalToWorld(), area).Contains(point) &&
           area.Contains(rect.ScreenToLocal(point));
}

bool IsHit(const SceneObject& object, const Matrix& worldToScreen, Vector2 point)
{
    // Without a graphic, an enabled control is hit on its whole rectangle. With one, the graphics
    // alone decide, and one that is a raycast target and covers the point is enough.
    if (!object.Get<Graphic>())
    {
        const auto* control = FindEnabled<Selectable>(object);
        return control && Covers(*control, {}, worldToScreen, point);
    }
    bool isHit = false;
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) {
        isHit = isHit || (graphic.RaycastTarget() && Covers(graphic, graphic.RaycastPadding(), worldToScreen, point));
    });
    return isHit;
}

}

std::vector<RaycastHit> RaycastAll(Vector2 screenPoint)
{
    Layout::Flush();
    std::vector<RaycastHit> hits;
    for (const Canvas* canvas : Canvas::InPaintingOrder())
    {
        const Matrix worldToScreen = canvas->WorldToScreen();
        WalkCanvas(*canvas, [&](SceneObject& object, const Inherited& inherited) {
            if (inherited.takesTaps && inherited.clip.Contains(screenPoint) &&
                IsHit(object, worldToScreen, screenPoint))
                hits.push_back({.object = object, .layer = object.Layer()});
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> Raycast(Vector2 screenPoint)
{
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

}
