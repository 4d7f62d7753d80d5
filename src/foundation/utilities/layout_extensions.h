#pragma once

#include "engine/math/vector.h"
#include "runtime/ref.h"

// Arithmetic between the world, the screen and the rectangles of the user interface.

namespace Tumbletile
{

class Camera;
class SceneObject;
class Sprite;

namespace Ui
{
class Image;
class RectTransform;
}

enum class RectTransformWorldPos
{
    Top,
    Bottom,
    Middle,
    Left,
    Right,
};

/// Where a side of a rectangle lies in the world of a camera, the main one unless given. The offset is in pixels.
Vector3 GetWorldPosition(const Ui::RectTransform& rect, RectTransformWorldPos side, Ref<Camera> camera = {},
                         float pointsOffset = 0);

/// Where a point of the camera's world lies on a canvas, from the canvas's middle.
Vector2 WorldToCanvasPosition(Vector3 position, const Ui::RectTransform& canvas, const Camera& camera);

/// The factor that fits the first rectangle into the second; 1 when there is no first.
float GetScaleDifference(const Ref<Ui::RectTransform>& rect, const Ui::RectTransform& other);

void SetTop(Ui::RectTransform& rect, float top);
void SetBottom(Ui::RectTransform& rect, float bottom);

/// Keeps the right edge on the screen, and lifts the rectangle to at least its own height.
void ClampToScreen(Ui::RectTransform& rect, float scaleX = 1);

/// At once, and the last child first.
void DestroyChildren(SceneObject& parent, const Ref<SceneObject>& exceptFor = {});

/// The object, or one below it, is the selected one.
bool IsFocused(const Ref<SceneObject>& object);

/// Selects the object, or clears the selection if the object has it.
void SetSelection(const Ref<SceneObject>& object, bool select);

/// Changes nothing, not even the size, when the image has that sprite already.
void SetAndResize(Ui::Image& image, const Sprite& sprite);

/// Strictly below; `SceneObject::IsChildOf` also counts the object itself.
bool IsChild(const Ref<SceneObject>& parent, const Ref<SceneObject>& child);

}
