#pragma once

#include "engine/scene/component.h"
#include "foundation/events/game_event.h"

namespace Tumbletile
{

/// Base of the meta-game's event hub: raises the two events that block touch input and let it work again.
class BaseEventsManager : public Component
{
public:
    /// The manager of the loaded scenes; empty when there is none.
    static Ref<BaseEventsManager> Get();

    /// The two events are shared, so that they can be listened to before a manager exists.
    static SimpleEvent& EnableInputEvent();
    static SimpleEvent& DisableInputEvent();

    void OnEnableInput() const { EnableInputEvent().Invoke(); }
    void OnDisableInput() const { DisableInputEvent().Invoke(); }
};

}
