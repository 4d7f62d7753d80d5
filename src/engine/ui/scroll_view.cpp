/*
 * Turns drags, wheel notches and leftover speed into anchored positions of the content. The two
 * ends along an axis are worked out afresh from the current rectangles: a drag may stretch past
 * them, the wheel and centring stop at them, and coasting springs back to them. The late update
 * keeps an order: it measures the speed of a drag or coasts, then reports a change, then notes
 * whether the content rests.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::Ui
{
namespace
{

constexpr float SpeedLeftAfterASecond = 0.135f;
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.25f;
constexpr float SpringSeconds = 0.1f;
constexpr float UnitsPerNotch = 140;
constexpr float VelocityResponse = 20;
/// A move shorter than this, in units of the list, is the rounding of the transforms: an item in the middle lies a hair
/// to one side or the other of it, and centring it again would shift the list to and fro.
constexpr float CentredWithin = 0.01f;

/// How far the content follows a pull past its end: ever less, and never a whole viewport.
float RubberBand(float pull, float viewSize)
{
    constexpr float Give = 0.55f;
    // The sign of the pull survives, as only the divisor takes its absolute value. In a view of
    // 100, a pull of 100 shows as about 35 and one of 1000 as about 85.
    return viewSize > 0 ? pull * Give * viewSize / (std::abs(pull) * Give + viewSize) : 0;
}

}

ScrollView::ScrollView(Wiring wiring)
    : _content(wiring.content), _horizontal(wiring.horizontal), _vertical(wiring.vertical)
{
}

RectTransform& ScrollView::Viewport() const
{
    RectTransform* parent = _content->ParentRect();
    return parent ? *parent : Transform();
}

// The gap between the lower edges of viewport and content, added to the present position, gives
// the position that shows the start. With a view from 0 to 100 and content of 300 whose lower edge
// lies at 0 in position 0, the start shows at 0, 200 is hidden, and the travel runs from -200 to
// 0.
ScrollView::Travel ScrollView::TravelAlong(Axis axis) const
{
    const Rect view = Viewport().LocalRect();
    const float pivot = Along(_content->Pivot(), axis);
    const float size = Along(_content->Size() * _content->Owner()->LocalScale().XY(), axis);
    const float start = Along(_content->Owner()->LocalPosition().XY(), axis) - size * pivot;
    const float hidden = size - Along(view.Size(), axis);
    const float showsStart = PositionAlong(axis) + Along(view.Min(), axis) - start;
    if (hidden > 0)
        return {showsStart - hidden, showsStart};

    // Content that fits rests where its pivot says.
    const float rest = showsStart - hidden * pivot;
    // Equal ends leave nothing to scroll. Content of 60 in a view of 100 has -40 hidden, so a
    // middle pivot adds 20 and centres it.
    return {rest, rest};
}

float ScrollView::PositionAlong(Axis axis) const
{
    return Along(_content->AnchoredPosition(), axis);
}

void ScrollView::MoveTo(Axis axis, float position)
{
    _content->SetAnchoredPosition(WithAlong(_content->AnchoredPosition(), axis, position));
}

Vector2 ScrollView::NormalizedPosition() const
{
    // The high end shows the start and counts as 0. The fraction is not clamped, so it leaves 0 to
    // 1 while the content is pulled past an end.
    const auto along = [this](Axis axis) {
        const Travel travel = TravelAlong(axis);
        const float length = travel.high - travel.low;
        return length > 0 ? (travel.high - PositionAlong(axis)) / length : Along(_content->Pivot(), axis);
    };
    return {along(Axis::Horizontal), along(Axis::Vertical)};
}

void ScrollView::SetNormalized(Axis axis, float fraction)
{
    Layout::Flush();
    const Travel travel = TravelAlong(axis);
    MoveTo(axis, Math::Lerp(travel.high, travel.low, fraction));
    _velocity = WithAlong(_velocity, axis, 0);
}

void ScrollView::CenterOn(const RectTransform& target)
{
    Layout::Flush();
    const RectTransform& view = Viewport();
    const Vector3 center = view.Owner()->LocalToWorld().Inverse().TransformPoint(target.WorldCenter());
    const Vector2 shift = view.LocalRect().Center() - center.XY();
    for (const Axis axis : BothAxes)
    {
        if (!Scrolls(axis))
            continue;
        const float centred = TravelAlong(axis).Clamp(PositionAlong(axis) + Along(shift, axis));
        if (std::abs(centred - PositionAlong(axis)) >= CentredWithin)
            MoveTo(axis, centred);
    }
    StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const
{
    const Vector2 moved = event.position - event.pressPosition;
    return Scrolls(std::abs(moved.x) > std::abs(moved.y) ? Axis::Horizontal : Axis::Vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _isDragging = true;
    // Taken from where the pointer was before this event's movement, so that this movement still
    // counts in the drag.
    _grabOffset = _content->AnchoredPosition() - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_isDragging)
        return;
    const Vector2 wanted = Viewport().ScreenToLocal(event.position) + _grabOffset;
    for (const Axis axis : BothAxes)
    {
        if (!Scrolls(axis))
            continue;
        const float inside = TravelAlong(axis).Clamp(Along(wanted, axis));
        const float pull = Along(wanted, axis) - inside;
        MoveTo(axis, inside + RubberBand(pull, Along(Viewport().Size(), axis)));
    }
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    if (_isDragging)
        return;
    // A view that doesn't scroll vertically takes the vertical wheel for its horizontal axis: a
    // `scroll.y` of 1 moves the content 140 towards showing its start.
    const Vector2 notches = {_vertical ? -event.scroll.x : event.scroll.y - event.scroll.x, -event.scroll.y};
    for (const Axis axis : BothAxes)
    {
        if (Scrolls(axis))
            MoveTo(axis, TravelAlong(axis).Clamp(PositionAlong(axis) + Along(notches, axis) * UnitsPerNotch));
    }
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0 || (_restingAt == World::Revision() && !_isDragging && _velocity == Vector2{}))
        return;
    Layout::Flush();
    // Read after the flush, so that changes made by the layout don't count as movement in this
    // frame.
    const std::uint64_t before = World::Revision();
    // Eases towards the speed of this frame, so that a single uneven frame doesn't decide the
    // throw. It has to run before the last position is replaced.
    if (_isDragging)
        _velocity =
            Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * VelocityResponse);
    for (const Axis axis : BothAxes)
    {
        if (Scrolls(axis) && !_isDragging)
            Coast(axis, seconds);
    }
    if (_content->AnchoredPosition() != _lastPosition)
    {
        // Stored before the event is raised, so that a handler which moves the content is noticed
        // in the next frame.
        _lastPosition = _content->AnchoredPosition();
        OnValueChanged.Invoke(NormalizedPosition());
    }
    // Resting counts from a frame that moved nothing.
    const bool rests = !_isDragging && _velocity == Vector2{} && World::Revision() == before;
    _restingAt = rests ? std::optional(before) : std::nullopt;
}

void ScrollView::Coast(Axis axis, float seconds)
{
    const Travel travel = TravelAlong(axis);
    float position = PositionAlong(axis);
    float speed = Along(_velocity, axis);
    const float outside = std::abs(position - travel.Clamp(position));
    if (outside > RestingDistance)
    {
        const float end = travel.Clamp(position);
        position = Math::SmoothDamp(position, end, speed, SpringSeconds, seconds);
        // Puts the content exactly on the end and drops the speed, since resting needs a velocity
        // of exactly zero.
        if (std::abs(position - end) <= RestingDistance)
        {
            position = end;
            speed = 0;
        }
    }
    else
    {
        // Raising to the time passed makes the slowing independent of the frame rate: 1000 units a
        // second become 135 after one second, in however many steps. The decay alone would only
        // approach zero, so slow movement is cut off.
        speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::pow(SpeedLeftAfterASecond, seconds);
        position += speed * seconds;
    }
    _velocity = WithAlong(_velocity, axis, speed);
    MoveTo(axis, position);
}

void ScrollView::OnDisable()
{
    _isDragging = false;
    StopMovement();
    _restingAt.reset();
}

}
