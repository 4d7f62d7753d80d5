/*
 * Ignores clicks that arrive during a drag, and clamps a dragged position so that the whole button
 * stays on the screen.
 */
#include "ui_toolkit/helpers/draggable_button.h"

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile
{

void DraggableButton::SetOnClick(std::function<void()> onClick)
{
    // Makes a new click action replace the last one instead of running beside it.
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, [this, onClick] {
        if (!IsDragged() && onClick)
            onClick();
    });
}

Vector2 DraggableButton::RestrictPositionToScreen(Vector2 position) const
{
    // The position is taken as the button's middle: a button 100 wide on a screen 1080 wide stays
    // between 50 and 1030.
    const Vector2 half = Transform().ScreenRect().Size() / 2;
    const Vector2 most = Screen::Size() - half;
    return {Math::Clamp(position.x, half.x, most.x), Math::Clamp(position.y, half.y, most.y)};
}

}
