/*
 * Computes a rectangle from its parent's rectangle, two anchors, a pivot, an anchored position and
 * a size delta. Setters change those inputs and go through Place, which writes the object's local
 * position and the cached rectangle and passes changes on to the children. The size asked for by a
 * caller is kept apart from the size that layout drives, so that a layout pass does not overwrite
 * the request.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

#include <utility>

namespace Tumbletile::Ui
{

// Gives the upright box around the four transformed corners, which is larger than the shape itself
// when the matrix rotates it.
Rect TransformedBounds(const Matrix& matrix, Rect rect)
{
    Vector2 min = matrix.TransformPoint(rect.Min()).XY();
    Vector2 max = min;
    for (const Vector2 corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight})
    {
        const Vector2 point = matrix.TransformPoint(rect.PointAt(corner)).XY();
        min = Min(min, point);
        max = Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    return *object.GetOrAdd<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return;
    _anchorMin = min;
    _anchorMax = max;
    for (const Axis axis : BothAxes)
    {
        // A stretched axis takes its size from the parent, so a size of its own no longer applies.
        if (IsStretched(axis))
            SetOwnSize(axis, std::nullopt);
    }
    Place(AnchoredPosition());
}

// The anchored position is kept, so the rectangle shifts around it: with fixed anchors, a width of
// 100 and a pivot going from 0 to 0.5, the left edge moves 50 to the left.
void RectTransform::SetPivot(Vector2 pivot)
{
    if (std::exchange(_pivot, pivot) != pivot)
        Place(AnchoredPosition());
}

Vector2 RectTransform::AnchoredPosition() const
{
    // Gives back exactly what was set, unless the object has been moved.
    const Vector2 position = Owner()->LocalPosition().XY();
    return position == _anchorPoint + _anchoredPosition ? _anchoredPosition : position - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    if (position != AnchoredPosition())
        Place(position);
}

// Where the anchors coincide the delta is the size itself. Where they stretch it is added to the
// span: a span of 1000 with a delta of -40 gives 960.
void RectTransform::SetSizeDelta(Vector2 delta)
{
    for (const Axis axis : BothAxes)
        SetOwnSize(axis, IsStretched(axis) ? std::nullopt : std::optional(Along(delta, axis)));
    if (std::exchange(_sizeDelta, delta) != delta)
        Place(AnchoredPosition());
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::OffsetMax() const
{
    return OffsetMin() + _sizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // The size goes first, as the position depends on the new delta. Offsets of 10 and -30 give a
    // delta of -40 and, with a pivot of 0.5, a position of -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::SetSize(Vector2 size)
{
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetSize(Axis axis, float size)
{
    SetOwnSize(axis, IsStretched(axis) ? std::nullopt : std::optional(size));
    DriveSize(axis, size);
}

void RectTransform::HugContent(Axis axis)
{
    SetOwnSize(axis, std::nullopt);
    // Set after SetOwnSize, which clears it.
    _hugs[static_cast<int>(axis)] = true;
    Layout::MarkDirty(*this);
}

void RectTransform::SetOwnSize(Axis axis, std::optional<float> size)
{
    _hugs[static_cast<int>(axis)] = false;
    if (std::exchange(_ownSize[static_cast<int>(axis)], size) != size)
        Layout::MarkDirty(*this);
}

// Changes the resulting size without touching the size of its own, unlike SetSize.
void RectTransform::DriveSize(Axis axis, float size)
{
    const Vector2 delta = WithAlong(_sizeDelta, axis, size - Along(AnchorSpan(), axis));
    if (std::exchange(_sizeDelta, delta) != delta)
        Place(AnchoredPosition());
}

void RectTransform::DrivePlace(Axis axis, float inset, float size)
{
    const float anchor = Along(Anchor::TopLeft, axis);
    // The inset counts from the left or from the top, and y points up, hence the minus signs. An
    // inset of 100 and a size of 50 with a pivot of 0.5 give 125 across, but -125 down.
    const float position = axis == Axis::Horizontal ? inset + size * _pivot.x : -inset - size * (1 - _pivot.y);
    _hugs[static_cast<int>(axis)] = false;
    _anchorMin = WithAlong(_anchorMin, axis, anchor);
    _anchorMax = WithAlong(_anchorMax, axis, anchor);
    _sizeDelta = WithAlong(_sizeDelta, axis, size);
    Place(WithAlong(AnchoredPosition(), axis, position));
}

Vector3 RectTransform::WorldCenter() const
{
    return Owner()->TransformPoint(_rect.Center());
}

Rect RectTransform::WorldRect() const
{
    return TransformedBounds(Owner()->LocalToWorld(), _rect);
}

Matrix RectTransform::LocalToScreenMatrix() const
{
    const auto canvas = Owner()->GetInParent<Canvas>();
    // Outside a canvas, world coordinates serve as screen coordinates.
    return canvas ? canvas->WorldToScreen() * Owner()->LocalToWorld() : Owner()->LocalToWorld();
}

Rect RectTransform::ScreenRect() const
{
    return TransformedBounds(LocalToScreenMatrix(), _rect);
}

// Solves offset = x * xAxis + y * yAxis by cross products. With a scale of 2 and the origin at
// (100, 0), the point (140, 60) gives (20, 30). Axes that span no area cannot be solved and give
// zero.
Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const
{
    const Matrix toScreen = LocalToScreenMatrix();
    const Vector2 xAxis = toScreen.xAxis.XY();
    const Vector2 yAxis = toScreen.yAxis.XY();
    const Vector2 offset = screenPoint - toScreen.origin.XY();
    const float area = Cross(xAxis, yAxis);
    return area == 0 ? Vector2{} : Vector2{Cross(offset, yAxis), Cross(xAxis, offset)} / area;
}

Vector3 RectTransform::ScreenToWorld(Vector2 screenPoint) const
{
    return Owner()->TransformPoint(ScreenToLocal(screenPoint));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    return ScreenRect().Contains(screenPoint) && _rect.Contains(ScreenToLocal(screenPoint));
}

RectTransform* RectTransform::ParentRect() const
{
    const auto parent = Owner()->Parent();
    return parent ? parent->Get<RectTransform>().Get() : nullptr;
}

Rect RectTransform::ParentArea() const
{
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the anchors have nothing to span, so the size delta alone makes
    // the size.
    return parent ? parent->_rect : Rect{};
}

Vector2 RectTransform::AnchorSpan() const
{
    return ParentArea().Size() * (_anchorMax - _anchorMin);
}

Vector2 RectTransform::AnchorPoint() const
{
    // The pivot chooses the point between the anchors: with anchors at 0 and 1 and a pivot of 0.25
    // it lies a quarter of the way across the parent.
    return ParentArea().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place(Vector2 anchoredPosition)
{
    _anchoredPosition = anchoredPosition;
    _anchorPoint = AnchorPoint();
    // The depth is kept, since anchors work in x and y only.
    Owner()->SetLocalPosition({_anchorPoint + _anchoredPosition, Owner()->LocalPosition().z});

    const Vector2 size = AnchorSpan() + _sizeDelta;
    // The rectangle is relative to the pivot: 200 x 100 with a centred pivot starts at (-100,
    // -50).
    const Rect before = std::exchange(_rect, {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y});
    // Children depend on this rectangle, not on where the object lies, so a mere move ends here
    // and does not run down the tree.
    if (before == _rect)
        return;
    if (Owner()->ActiveInHierarchy())
        World::MarkChanged();
    // Children are placed before OnResized is raised, so its listeners find them up to date. A
    // changed pivot alone also gets this far, but raises no resize.
    PlaceChildren();
    if (before.Size() != size)
    {
        Layout::MarkDirty(*this);
        OnResized.InvokeGuarded();
    }
}

void RectTransform::PlaceChildren() const
{
    for (const auto& child : Owner()->Children())
    {
        if (const auto rect = child ? child->Get<RectTransform>() : nullptr)
        {
            // The position is read against the old anchor point and applied to the new one, which
            // keeps the child's offset from its anchors.
            rect->Place(rect->AnchoredPosition());
            Layout::MarkDirty(*rect);
        }
    }
}

void RectTransform::OnAttach()
{
    Place(Owner()->LocalPosition().XY());
    // Place skips the children if the rectangle did not change, yet they have just gained a parent
    // rectangle and need placing against it.
    PlaceChildren();
}

void RectTransform::OnEnable()
{
    Layout::MarkDirty(*this);
}

void RectTransform::OnParentChanged(bool keptWorldPose)
{
    // Without a kept pose, the anchored values stay and give a new place and size under the new
    // parent.
    if (!keptWorldPose)
    {
        Place(AnchoredPosition());
        return;
    }
    const Vector2 position = Owner()->LocalPosition().XY();
    if (AnchorPoint() == _anchorPoint && AnchorSpan() + _sizeDelta == Size())
        return;
    // With a kept pose, size and position stay and the anchored values are worked out again: a
    // width of 300 stretched over a parent of 1000 becomes a delta of -700.
    _sizeDelta = Size() - AnchorSpan();
    Place(position - AnchorPoint());
}

void RectTransform::CopyLookTo(SceneObject& target) const
{
    RectTransform& copy = Of(target);
    copy.SetPivot(_pivot);
    copy.SetSize(Size());
    // Comes last, because setting the pivot and the size places the copy by its own anchors, which
    // are not copied.
    target.SetLocalPosition(Owner()->LocalPosition());
}

}
