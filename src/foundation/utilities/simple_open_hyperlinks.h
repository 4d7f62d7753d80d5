#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Tumbletile
{

/// Opens the link under a click on its object's label, which must take taps.
class SimpleOpenHyperlinks : public Component, public Ui::IClickHandler
{
public:
    void OnPointerClick(const Ui::PointerEvent& event) override;
};

}
