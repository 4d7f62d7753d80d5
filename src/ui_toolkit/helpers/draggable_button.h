#pragma once

#include "engine/ui/button.h"
#include "ui_toolkit/helpers/draggable_element.h"

namespace Tumbletile
{

/// A button in an overlay canvas that can be dragged anywhere on the screen. The end of a drag is not a click.
class DraggableButton final : public DraggableElement
{
public:
    explicit DraggableButton(Ref<Ui::Button> button, bool autoSetup = true)
        : DraggableElement(autoSetup), _button(std::move(button))
    {
    }

    const Ref<Ui::Button>& Button() const { return _button; }
    void SetOnClick(std::function<void()> onClick);

protected:
    Vector2 RestrictPositionToScreen(Vector2 position) const override;

private:
    Ref<Ui::Button> _button;
};

}
