#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "runtime/event.h"

#include <cstdint>
#include <optional>

namespace Tumbletile::Ui
{

/// Moves a content rectangle within its parent, the viewport, by dragging, inertia and the mouse wheel. A drag across
/// its direction is left to a scroll view further up.
class ScrollView : public Element, public IDragHandler, public IScrollHandler
{
public:
    struct Wiring
    {
        Ref<RectTransform> content;
        bool horizontal = false;
        bool vertical = true;
    };

    /// Raised with the normalized position, at the end of each frame in which the content has moved.
    Event<Vector2> OnValueChanged;

    explicit ScrollView(Wiring wiring);

    Ref<RectTransform> Content() const { return _content; }
    RectTransform& Viewport() const;

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetHorizontal(bool scrolls)
    {
        _horizontal = scrolls;
        _restingAt.reset();
    }

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(Axis::Horizontal, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(Axis::Vertical, position); }

    /// Brings something inside the content as near to the middle of the viewport as the ends allow.
    void CenterOn(const RectTransform& target);

    /// In canvas units a second.
    Vector2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }

    bool WantsDrag(const PointerEvent& event) const override;
    void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    void OnScroll(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions of the content at which it shows its two ends.
    struct Travel
    {
        float low = 0;
        float high = 0;

        float Clamp(float position) const { return Math::Clamp(position, low, high); }
    };

    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
    Travel TravelAlong(Axis axis) const;
    float PositionAlong(Axis axis) const;
    void MoveTo(Axis axis, float position);
    void SetNormalized(Axis axis, float fraction);
    void Coast(Axis axis, float seconds);

    Ref<RectTransform> _content;
    bool _horizontal;
    bool _vertical;
    bool _isDragging = false;
    Vector2 _velocity;
    Vector2 _grabOffset;
    Vector2 _lastPosition;
    /// The world's revision when the content last came to rest: until it moves, nothing can have moved the content.
    std::optional<std::uint64_t> _restingAt;
};

}
