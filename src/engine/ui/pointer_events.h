#pragma once

#include "engine/math/vector.h"
#include "runtime/ref.h"

namespace Tumbletile
{
class SceneObject;
}

namespace Tumbletile::Ui
{

/// What the pointer is doing, in screen pixels with y up.
struct PointerEvent
{
    Vector2 position = {};
    /// The movement in this frame.
    Vector2 delta = {};
    Vector2 pressPosition = {};
    /// Notches of the wheel.
    Vector2 scroll = {};
    /// The topmost object under the pointer.
    Ref<SceneObject> target = {};
    bool dragging = false;
};

// A component takes part by deriving from these. An event goes to the nearest object, from the one that was hit
// upwards, that has an enabled handler for it, and there to every such handler.

/// Hears of presses. The release comes wherever the pointer is by then, or when a drag takes the press away.
class IPressHandler
{
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// Hears of a press and a release on the same object with no drag between them.
class IClickHandler
{
public:
    virtual ~IClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Hears when the pointer comes onto its object or anything below it, and when it leaves.
class IHoverHandler
{
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Hears of a press that has moved further than a tap does.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;

    /// Asked as the drag starts. When no handler of the object wants it, it goes on to those above.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }

    /// Called at the press, before it is known whether a drag follows.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Hears of the mouse wheel.
class IScrollHandler
{
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}
