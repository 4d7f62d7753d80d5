#pragma once

#include "engine/math/matrix.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"
#include "runtime/event.h"

#include <array>
#include <optional>

namespace Tumbletile::Ui
{

/// Gives its object a rectangle, anchored in the parent's. The pivot is the object's own position, so moving the object
/// and setting the anchored position are two views of one thing.
class RectTransform final : public Component
{
public:
    /// Raised when the rectangle got another size.
    Event<> OnResized;

    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    /// Setting an anchor or the pivot keeps the anchored position and the size delta, so the rectangle may move.
    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    bool IsStretched(Axis axis) const { return Along(_anchorMin, axis) != Along(_anchorMax, axis); }

    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);

    /// Where the pivot is, from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    /// The lower left corner from the lower anchor, and the upper right corner from the upper one.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// The real size, whatever the anchors are.
    Vector2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);
    void SetWidth(float width) { SetSize(Axis::Horizontal, width); }
    void SetHeight(float height) { SetSize(Axis::Vertical, height); }

    /// The size that was asked for, which layouts respect.
    std::optional<float> OwnSize(Axis axis) const { return _ownSize[static_cast<int>(axis)]; }

    /// Lets the size follow the group, text or picture on the object, until the axis is given a size or is stretched.
    void HugContent(Axis axis);
    bool HugsContent(Axis axis) const { return _hugs[static_cast<int>(axis)]; }

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const { return _rect; }

    Vector3 WorldCenter() const;
    Rect WorldRect() const;

    /// Screen points are pixels with y up. These work in overlay and camera canvases alike.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Null when the parent has no rectangle.
    RectTransform* ParentRect() const;

    /// For layouts: sets the size without making it the rectangle's own.
    void DriveSize(Axis axis, float size);

    /// For layouts: puts the rectangle at a distance from its parent's left or top edge.
    void DrivePlace(Axis axis, float inset, float size);

    void OnAttach() override;
    void OnEnable() override;
    void OnParentChanged(bool keptWorldPose) override;
    void CopyLookTo(SceneObject& target) const override;

private:
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    Rect ParentArea() const;
    Matrix LocalToScreenMatrix() const;
    void SetOwnSize(Axis axis, std::optional<float> size);
    void Place(Vector2 anchoredPosition);
    void PlaceChildren() const;

    Vector2 _anchorMin = Anchor::Center;
    Vector2 _anchorMax = Anchor::Center;
    Vector2 _pivot = Anchor::Center;
    Vector2 _sizeDelta = {100, 100};
    std::array<std::optional<float>, 2> _ownSize;
    std::array<bool, 2> _hugs = {};
    Rect _rect = {-50, -50, 100, 100};

    // As of the last placing. The object may have been moved since.
    Vector2 _anchoredPosition;
    Vector2 _anchorPoint;
};

/// The upright box round a rectangle after a transform.
Rect TransformedBounds(const Matrix& matrix, Rect rect);

}
