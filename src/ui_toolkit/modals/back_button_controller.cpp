/*
 * Polls the back key on every update and offers a press to the event's subscribers, then to a
 * close button, and last to the listener at the end of the list.
 */
#include "ui_toolkit/modals/back_button_controller.h"

#include "engine/input/input.h"
#include "kit/back_key.h"
#include "ui_toolkit/helpers/log_failure.h"

namespace Tumbletile
{

Event<>& BackButtonController::OnBackButtonPressedEvent()
{
    static Event<> pressed;
    return pressed;
}

void BackButtonController::Register(const Ref<IBackButtonListener>& target)
{
    // Removing first keeps a target in the list once, so one `Unregister` is enough to take it
    // out.
    Unregister(target);
    if (const auto controller = Instance())
        controller->_listeners.push_back(target);
}

void BackButtonController::Unregister(const Ref<IBackButtonListener>& target)
{
    if (const auto controller = UnsafeInstance())
        std::erase(controller->_listeners, target);
}

void BackButtonController::OnUpdate()
{
    if (!Input::BackPressed())
        return;
    LogFailure([] { OnBackButtonPressedEvent().Invoke(); });
    // Null entries go first, so that `back()` below yields a listener that can be called.
    std::erase(_listeners, nullptr);
    if (!Kit::BackKeyShortcut::ClickTopmost() && !_listeners.empty())
        _listeners.back()->OnBackButtonPressed();
}

}
