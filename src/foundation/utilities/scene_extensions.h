#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace Tumbletile
{

class Camera;

namespace Ui
{
class Canvas;
class ColumnLayout;
}

/// Frames a rectangle of screen pixels from within. The frame is a new child of `canvas`, which covers the screen.
Ref<SceneObject> OutlineRect(Ui::Canvas& canvas, Rect rect, Color color, float lineThickness);

float TranslatePixelsToRectUnits(const Ui::Canvas& canvas, int pixels, float screenHeight);

Vector2 GetSizeOfScreenInWorldCoordinates(const Camera& camera);
float TranslatePixelsToWorldUnits(const Camera& camera, int pixels, int screenHeight);

void CopyLayoutData(const Ui::ColumnLayout& from, Ui::ColumnLayout& to);

/// The object itself or its first active descendant of that name, depth first.
Ref<SceneObject> FindChildByName(const Ref<SceneObject>& object, std::string_view name);
/// The first active object of that name.
Ref<SceneObject> FindSceneObjectByName(std::string_view name);

}
