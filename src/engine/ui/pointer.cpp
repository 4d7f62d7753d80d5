/*
 * Turns the touches, pointer position and wheel of a frame into handler calls on scene objects.
 * One Dispatcher, built on first use, listens to the input, finds the object under the pointer,
 * updates the hover chain, and then handles press, move and release of the first touch, with the
 * wheel last. A single event record is kept between frames and passed to all handlers, while
 * separate references remember who was pressed, may be clicked, or is being dragged.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/selectable.h"

#include <algorithm>
#include <utility>

namespace Tumbletile::Ui
{
namespace
{

/// How far a press may wander and still be a tap, as a fraction of the screen's width.
constexpr float DragThreshold = 0.02f;

template <class Handler, class... Args>
void Send(Ref<SceneObject> object, void (Handler::*method)(const Args&...), const Args&... args)
{
    if (!object)
        return;
    // Each component is tested just before its own call, because an earlier handler may have
    // disabled it or removed it.
    for (const Ref<Component>& component : object->GetAll<Component>())
    {
        if (auto* handler =
                component && component->IsActiveAndEnabled() ? component.template As<Handler>().Get() : nullptr)
            Guarded([&] { (handler->*method)(args...); });
    }
}

// Climbs from the object to the first one with an enabled drag handler that wants this drag. The
// result is empty when nobody up to the root does.
Ref<SceneObject> NearestWantingDrag(Ref<SceneObject> object, const PointerEvent& event)
{
    for (; object; object = object->Parent())
    {
        bool wants = false;
        ForEachEnabled<IDragHandler>(*object, [&](const IDragHandler& one) { wants = wants || one.WantsDrag(event); });
        if (wants)
            break;
    }
    return object;
}

/// Follows the one pointer from frame to frame and tells the objects under it.
class Dispatcher
{
public:
    static Dispatcher& Instance()
    {
        static Dispatcher dispatcher;
        return dispatcher;
    }

    Ref<SceneObject> selected;

private:
    Dispatcher()
    {
        Input::OnFrameInput().Add([this] { Update(); });
    }

    void Update()
    {
        const auto touches = Input::Touches();
        // Compared before the stored position is overwritten on the next line.
        const bool moved = Input::PointerPosition() != _event.position;
        _event.position = Input::PointerPosition();
        _event.delta = touches.empty() ? Vector2{} : touches.front().delta;
        _event.scroll = Input::Wheel();
        const bool scrolls = _event.scroll != Vector2{};
        // On an idle frame there is no raycast, so the target and the hover chain stay as they
        // were, even if objects moved under the pointer.
        if (touches.empty() && !moved && !scrolls)
            return;

        _event.target = Raycast(_event.position);
        Hover();
        if (!touches.empty())
            Follow(touches.front().phase);
        if (scrolls)
            Send(NearestWith<IScrollHandler>(_event.target), &IScrollHandler::OnScroll, _event);
    }

    void Follow(TouchPhase phase)
    {
        if (phase == TouchPhase::Began)
            Press();
        else if (_event.delta != Vector2{} && phase != TouchPhase::Canceled)
            Move();
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
            Release(phase == TouchPhase::Ended);
    }

    // The chain holds the target and all its ancestors. Going from one child of a panel to another
    // sends an exit to the first and an enter to the second, and nothing to the panel, which is in
    // both chains.
    void Hover()
    {
        std::vector<Ref<SceneObject>> now;
        for (auto object = _event.target; object; object = object->Parent())
            now.push_back(object);
        const auto before = std::exchange(_hovered, now);
        for (const auto& object : before)
        {
            if (std::ranges::find(now, object) == now.end())
                Send(object, &IHoverHandler::OnPointerExit, _event);
        }
        for (const auto& object : now)
        {
            if (std::ranges::find(before, object) == before.end())
                Send(object, &IHoverHandler::OnPointerEnter, _event);
        }
    }

    void Press()
    {
        _event.pressPosition = _event.position;
        _pressTarget = _event.target;
        // The press and the click may belong to different objects, as each goes to the nearest one
        // with its own kind of handler.
        _pressed = NearestWith<IPressHandler>(_pressTarget);
        _clicked = NearestWith<IClickHandler>(_pressTarget);
        // Pressing where nothing selectable is found clears the selection.
        Pointer::Select(NearestWith<Selectable>(_pressTarget));
        Send(_pressed, &IPressHandler::OnPointerDown, _event);
        Send(NearestWith<IDragHandler>(_pressTarget), &IDragHandler::OnInitializePotentialDrag, _event);
    }

    void Move()
    {
        // On a screen 1080 pixels wide the pointer must move more than 21.6 pixels from the press.
        // If no object wants the drag, the event stays undragged and they are asked again on the
        // next move.
        if (!_event.dragging && Distance(_event.position, _event.pressPosition) > DragThreshold * Screen::Size().x)
            BeginDrag();
        Send(_dragged, &IDragHandler::OnDrag, _event);
    }

    void BeginDrag()
    {
        _dragged = NearestWantingDrag(_pressTarget, _event);
        if (!_dragged)
            return;
        _event.dragging = true;
        // From here on the release can no longer count as a click.
        _clicked = nullptr;
        // An object that handles both the press and the drag keeps its press until the release.
        // Another one gets its OnPointerUp now, and the exchange prevents a second one later.
        if (_pressed != _dragged)
            Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
        Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    }

    void Release(bool mayClick)
    {
        const auto clicked = std::exchange(_clicked, nullptr);
        // Compares the nearest click handlers, not the targets, so a press on a button's label and
        // a release on its icon is still a click. It is worked out before any handler runs and can
        // change the scene.
        const bool isClick = mayClick && clicked && NearestWith<IClickHandler>(_event.target) == clicked;
        _pressTarget = nullptr;
        Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
        if (isClick)
            Send(clicked, &IClickHandler::OnPointerClick, _event);
        Send(std::exchange(_dragged, nullptr), &IDragHandler::OnEndDrag, _event);
        // Cleared after OnEndDrag, so handlers of the release still see that a drag was going on.
        _event.dragging = false;
    }

    PointerEvent _event;
    std::vector<Ref<SceneObject>> _hovered;
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _clicked;
    Ref<SceneObject> _dragged;
};

}

namespace Pointer
{

void Install()
{
    // Building the instance is what subscribes to the input, so repeated calls do nothing more.
    Dispatcher::Instance();
}

Ref<SceneObject> Selected()
{
    return Dispatcher::Instance().selected;
}

void Select(Ref<SceneObject> object)
{
    // The new selection is stored before the handlers run, so one that asks for Selected gets the
    // new object.
    const auto before = std::exchange(Dispatcher::Instance().selected, object);
    if (before == object)
        return;
    Send(before, &Selectable::OnDeselect);
    Send(object, &Selectable::OnSelect);
}

}

}
