/*
 * Turns the pointer-down callback into an event without arguments, so listeners learn of a press
 * but not where it was.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "runtime/event.h"

namespace Tumbletile
{

/// Reports each press on its object.
class PointerDownHandler final : public Component, public Ui::IPressHandler
{
public:
    Event<> PointerDowned;

    void OnPointerDown(const Ui::PointerEvent&) override { PointerDowned.Invoke(); }
};

}
