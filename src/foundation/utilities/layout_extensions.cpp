/*
 * Positions are converted here between world, screen and canvas, and rectangles, children,
 * selection and images are adjusted. The functions keep no state: they read the screen size, the
 * main camera and the current selection when called, so a computed position has to be computed
 * again after those change.
 */
#include "foundation/utilities/layout_extensions.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{
namespace
{

// Top and bottom take their x from the middle of the screen, not of the rectangle. On a screen
// 1080 wide, a rectangle at (100, 200) of size 300 by 50 with offset 10 gives (540, 260) for the
// top and (410, 225) for the right. The middle ignores the offset.
Vector2 ScreenPointOf(const Rect& rect, RectTransformWorldPos side, float offset)
{
    const float screenMiddle = static_cast<float>(Screen::Width()) / 2;
    switch (side)
    {
    case RectTransformWorldPos::Top:
        return {screenMiddle, rect.y + rect.height + offset};
    case RectTransformWorldPos::Bottom:
        return {screenMiddle, rect.y + offset};
    case RectTransformWorldPos::Left:
        return rect.Center().WithX(rect.x + offset);
    case RectTransformWorldPos::Right:
        return rect.Center().WithX(rect.x + rect.width + offset);
    case RectTransformWorldPos::Middle:
        break;
    }
    return rect.Center();
}

}

Vector3 GetWorldPosition(const Ui::RectTransform& rect, RectTransformWorldPos side, Ref<Camera> camera,
                         float pointsOffset)
{
    return (camera ? camera : Camera::Main())->ScreenToWorldPoint(ScreenPointOf(rect.ScreenRect(), side, pointsOffset));
}

Vector2 WorldToCanvasPosition(Vector3 position, const Ui::RectTransform& canvas, const Camera& camera)
{
    // The viewport runs from 0 to 1, and taking off half the size moves the origin to the middle:
    // (0.75, 0.5) on an 800 by 600 canvas gives (200, 0).
    return camera.WorldToViewportPoint(position).XY() * canvas.Size() - canvas.Size() / 2;
}

float GetScaleDifference(const Ref<Ui::RectTransform>& rect, const Ui::RectTransform& other)
{
    // The smaller ratio lets both sides fit: 200 by 100 into 400 by 150 gives 1.5, not 2. The
    // first rectangle needs a width and height above zero.
    return rect ? std::min(other.Width() / rect->Width(), other.Height() / rect->Height()) : 1;
}

void SetTop(Ui::RectTransform& rect, float top)
{
    // Offsets grow upwards, so an inset of 20 from the top is stored as -20.
    rect.SetOffsetMax(rect.OffsetMax().WithY(-top));
}

void SetBottom(Ui::RectTransform& rect, float bottom)
{
    rect.SetOffsetMin(rect.OffsetMin().WithY(bottom));
}

void ClampToScreen(Ui::RectTransform& rect, float scaleX)
{
    const auto [x, y] = rect.AnchoredPosition();
    // Dividing by `scaleX` turns pixels into the rectangle's units: 1080 pixels at scale 2 and a
    // width of 200 limit x to 340.
    rect.SetAnchoredPosition(
        {std::min(x, static_cast<float>(Screen::Width()) / scaleX - rect.Width()), std::max(y, rect.Height())});
}

void DestroyChildren(SceneObject& parent, const Ref<SceneObject>& exceptFor)
{
    const auto children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (*child && *child != exceptFor)
            (*child)->DestroyNow();
}

bool IsFocused(const Ref<SceneObject>& object)
{
    return Ui::Pointer::Selected() && Ui::Pointer::Selected()->IsChildOf(object);
}

void SetSelection(const Ref<SceneObject>& object, bool select)
{
    // Deselecting an object that isn't selected leaves another's selection alone.
    if (select || Ui::Pointer::Selected() == object)
        Ui::Pointer::Select(select ? object : nullptr);
}

void SetAndResize(Ui::Image& image, const Sprite& sprite)
{
    if (image.GetSprite() == sprite)
        return;
    // The sprite goes first, since the native size is taken from it.
    image.SetSprite(sprite);
    image.SetNativeSize();
}

bool IsChild(const Ref<SceneObject>& parent, const Ref<SceneObject>& child)
{
    return parent && child && child != parent && child->IsChildOf(parent);
}

}
