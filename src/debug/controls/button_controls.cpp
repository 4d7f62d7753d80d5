/*
 * Connects the pressed rows to their actions. Most rows hand the action to the button's click
 * event through CaptionedButton, while the repeating one polls a held flag in its frame update.
 */
#include "debug/controls/button_controls.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/utilities/string_extensions.h"

namespace Tumbletile
{

void CaptionedButton::Setup(std::string caption, Control::Action onClick) const
{
    labelText->SetText(std::move(caption));
    if (onClick)
        button->OnClick.Add(std::move(onClick));
}

void RepeatButtonControl::Setup(std::string label, Action pressed)
{
    // The click gets no action: the pointer events set _pressed and OnUpdate does the work.
    _button.Setup(std::move(label), {});
    _pressedAction = std::move(pressed);
}

void RepeatButtonControl::OnUpdate()
{
    // There is no timer, so the action runs as often as frames are drawn. This override does not
    // call Control::OnUpdate, so RefreshEvery would have no effect on this row.
    if (_pressed && _pressedAction)
        _pressedAction();
}

void DualButtonControl::Setup(std::string leftText, Action leftAction, std::string rightText, Action rightAction) const
{
    _left.Setup(std::move(leftText), std::move(leftAction));
    _right.Setup(std::move(rightText), std::move(rightAction));
}

void TextWithButton::Setup(const std::string& value, std::string buttonText, Action callback)
{
    _wiring.valueText->SetText(value);
    // An empty caption turns into "Copy" only when there is no callback.
    if (callback)
        _wiring.button.Setup(std::move(buttonText), std::move(callback));
    else
        _wiring.button.Setup(buttonText.empty() ? "Copy" : buttonText, [value] { CopyToClipboard(value); });
}

void TextWithButton::Setup(TextGetter getValue, std::string buttonText, Action callback, float secBetweenUpdates)
{
    // The getter runs once here for the first text, and that text is what the default copy action
    // keeps, even after later refreshes.
    Setup(getValue ? getValue() : "", std::move(buttonText), std::move(callback));
    if (getValue)
        RefreshEvery(secBetweenUpdates, [this, getValue] { _wiring.valueText->SetText(getValue()); });
}

}
