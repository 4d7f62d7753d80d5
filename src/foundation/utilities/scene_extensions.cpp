/*
 * Converts screen pixels to canvas or world units, frames rectangles on a canvas and finds scene
 * objects by name. The pixel conversions scale by a ratio of heights or by the scale factor of the
 * canvas. `FindSceneObjectByName` runs `FindChildByName` on the active roots in turn, and an
 * inactive child is skipped with all that lies below it.
 */
#include "foundation/utilities/scene_extensions.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

Ref<SceneObject> OutlineRect(Ui::Canvas& canvas, Rect rect, Color color, float lineThickness)
{
    // At a scale factor of 2, a rectangle 200 pixels wide becomes 100 canvas units wide.
    const float scale = canvas.ScaleFactor();
    const Ui::Node frame = Ui::Node(canvas.Owner())
                               .Child("Outline")
                               .Size(rect.Size() / scale)
                               .At(Ui::Anchor::BottomLeft, rect.Min() / scale)
                               .NoTaps();
    for (const Ui::Edge edge : {Ui::Edge::Left, Ui::Edge::Right, Ui::Edge::Bottom, Ui::Edge::Top})
        frame.Block(color).Dock(edge, lineThickness / scale);
    return frame.Object();
}

float TranslatePixelsToRectUnits(const Ui::Canvas& canvas, int pixels, float screenHeight)
{
    return canvas.Transform().LocalRect().height / screenHeight * static_cast<float>(pixels);
}

Vector2 GetSizeOfScreenInWorldCoordinates(const Camera& camera)
{
    // The orthographic size is half the height of the view: a size of 5 with an aspect of 0.5
    // gives 5 by 10 units.
    const float height = 2 * camera.OrthographicSize();
    return {height * camera.Aspect(), height};
}

float TranslatePixelsToWorldUnits(const Camera& camera, int pixels, int screenHeight)
{
    return GetSizeOfScreenInWorldCoordinates(camera).y * static_cast<float>(pixels) / static_cast<float>(screenHeight);
}

void CopyLayoutData(const Ui::ColumnLayout& from, Ui::ColumnLayout& to)
{
    to.SetOptions(from.Options());
}

Ref<SceneObject> FindChildByName(const Ref<SceneObject>& object, std::string_view name)
{
    if (!object || name.empty())
        return nullptr;
    // The starting object matches even while it is inactive; only its descendants are checked for
    // that.
    if (object->Name() == name)
        return object;
    for (const auto& child : object->ChildList())
    {
        if (const auto found = child->ActiveSelf() ? FindChildByName(child, name) : nullptr)
            return found;
    }
    return nullptr;
}

Ref<SceneObject> FindSceneObjectByName(std::string_view name)
{
    for (const auto& root : World::Roots())
    {
        if (const auto found = root->ActiveSelf() ? FindChildByName(root, name) : nullptr)
            return found;
    }
    return nullptr;
}

}
