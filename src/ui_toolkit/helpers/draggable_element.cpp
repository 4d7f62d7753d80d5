/*
 * Looks up the canvas at creation if asked to, then turns each dragged pointer position into a
 * world point, passes it through `RestrictPositionToScreen` and moves the object there.
 */
#include "ui_toolkit/helpers/draggable_element.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

void DraggableElement::OnCreate()
{
    // In this case `Setup` has to be called before the first drag, because `OnDrag` needs the
    // canvas.
    if (!_autoSetup)
        return;
    if (const auto canvas = Owner()->GetInParent<Ui::Canvas>())
        Setup(canvas);
    else
        Debug::Log("Failed to Automatically Setup Draggable Element " + Owner()->Name());
}

void DraggableElement::OnDrag(const Ui::PointerEvent& event)
{
    const Vector3 world = _canvas->Transform().ScreenToWorld(event.position);
    const Vector2 place = RestrictPositionToScreen({world.x, world.y});
    Owner()->SetPosition({place.x, place.y, 0});
}

}
