/*
 * Sets up the rows that take input. The dropdown and the input field pass their widget's event on
 * through an event of the control, so others can listen besides the callback given to Setup; the
 * toggle's callback goes straight to the widget.
 */
#include "debug/controls/input_controls.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace Tumbletile
{

void ToggleControl::Setup(std::string label, bool value, std::function<void(bool)> onValueChanged) const
{
    _wiring.labelText->SetText(std::move(label));
    // Setting the starting value is not a change by the user, so listeners are not told.
    _wiring.toggle->SetIsOnWithoutNotify(value);
    if (onValueChanged)
        _wiring.toggle->OnValueChanged.Add(std::move(onValueChanged));
}

void DropdownControl::Setup(std::vector<std::string> options, std::function<void(int)> callback)
{
    _dropdown->SetOptions(std::move(options));
    // The forwarding is set up even without a callback, because OnValueSelected is public and may
    // get listeners later.
    _dropdown->OnValueChanged.Add(this, [this](int index) { OnValueSelected.Invoke(index); });
    if (callback)
        OnValueSelected.Add(std::move(callback));
}

void DropdownControl::SelectOptionWithoutNotifying(int index) const
{
    _dropdown->SetValueWithoutNotify(index);
}

void InputControl::Setup(std::function<void(const std::string&)> callback, const std::string& placeholderText)
{
    // An empty text keeps the placeholder that the template gave the field.
    if (!placeholderText.empty())
        _inputField->Placeholder()->SetText(placeholderText);
    _inputField->OnValueChanged.Add(this, [this](const std::string& text) { OnValueChanged.Invoke(text); });
    if (callback)
        OnValueChanged.Add(std::move(callback));
}

void TextWithInput::Setup(const std::string& label, std::function<void(const std::string&)> onEdit,
                          const std::string& placeholderText) const
{
    _wiring.labelText->SetText(label + ":");
    // Edits go only to onEdit. The shown value does not follow the typing by itself; it changes
    // through ForceTextValue.
    _wiring.input->Setup(std::move(onEdit), placeholderText);
}

void TextWithInput::ForceTextValue(std::string value) const
{
    _wiring.valueText->SetText(std::move(value));
}

}
