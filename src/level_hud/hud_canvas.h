#pragma once

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile
{

namespace Ui
{
class Canvas;
class CanvasGroup;
class RectTransform;
}

/// Where an object is on the screen, whether it lies on a canvas of either mode or in the main camera's world.
Vector2 ScreenPointOf(const Ref<SceneObject>& object);

/// The same point in the space of a rectangle.
Vector2 PointWithin(const Ui::RectTransform& space, const Ref<SceneObject>& object);

/// Moves a HUD's root canvas among the sprites of the layer "Highlight", or back over the screen.
void SetHudCanvasHighlight(Ui::Canvas& canvas, bool highlight);

/// Gives an inner canvas an order of its own on the layer "Highlight". Without one it is painted with its parent.
void LiftCanvas(Ui::Canvas& canvas, std::optional<int> order);

/// Opaque and taking taps, or neither.
void SetGroupShown(Ui::CanvasGroup& group, bool shown);

}
