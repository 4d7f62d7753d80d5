#pragma once

#include "engine/ui/selectable.h"

namespace Tumbletile::Ui
{

/// A control that is clicked.
class Button : public Selectable, public IClickHandler
{
public:
    Event<> OnClick;

    /// Acts as a click does: nothing happens unless the button is active and interactable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}
