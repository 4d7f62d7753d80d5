/*
 * Turns an object's position into a point on the screen or within a rectangle, and switches
 * canvases and groups between two looks. PointWithin goes through ScreenPointOf, so canvas objects
 * and world objects are handled alike there too.
 */
#include "level_hud/hud_canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

Vector2 ScreenPointOf(const Ref<SceneObject>& object)
{
    const auto canvas = object->GetInParent<Ui::Canvas>();
    // An object with no canvas above it counts as part of the world, so the main camera must exist
    // by then.
    const Matrix worldToScreen = canvas ? canvas->WorldToScreen() : Camera::Main()->WorldToScreen();
    const Vector3 point = worldToScreen.TransformPoint(object->Position());
    return {point.x, point.y};
}

Vector2 PointWithin(const Ui::RectTransform& space, const Ref<SceneObject>& object)
{
    return space.ScreenToLocal(ScreenPointOf(object));
}

void SetHudCanvasHighlight(Ui::Canvas& canvas, bool highlight)
{
    canvas.SetWorldCamera(Camera::Main());
    canvas.SetMode(highlight ? Ui::RenderMode::Camera : Ui::RenderMode::Overlay);
    canvas.SetSortingLayer(highlight ? SortingLayer::Highlight : SortingLayer::Default);
    // Order -1 keeps the HUD beneath whatever has order 0 or more on the same layer.
    canvas.SetSortingOrder(highlight ? -1 : 0);
}

void LiftCanvas(Ui::Canvas& canvas, std::optional<int> order)
{
    canvas.SetOverrideSorting(order.has_value());
    canvas.SetSortingLayer(order ? SortingLayer::Highlight : SortingLayer::Default);
    canvas.SetSortingOrder(order.value_or(0));
}

void SetGroupShown(Ui::CanvasGroup& group, bool shown)
{
    group.SetAlpha(shown ? 1 : 0);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

}
