/*
 * Fills the rows that only show something. Each has a Setup for a fixed value and one for a
 * getter, which does the fixed setup first and then registers a refresh with Control.
 */
#include "debug/controls/display_controls.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/utilities/ui_utilities.h"

namespace Tumbletile
{
namespace
{

void ShowUnlessEmpty(Ui::Label& label, std::string text)
{
    // Switches off the label's whole object, so that the layout gives the neighbour its room.
    label.Owner()->SetActive(!text.empty());
    label.SetText(std::move(text));
}

}

void TextControl::Setup(std::string label, std::string value)
{
    ShowUnlessEmpty(*_wiring.labelText, std::move(label));
    SetValue(std::move(value));
}

void TextControl::Setup(const std::string& label, TextGetter getValue, float secBetweenUpdates)
{
    // An empty label is passed on as it is, since italic markup around nothing would no longer
    // count as empty. The value starts empty, and so hidden, until the first refresh.
    Setup(label.empty() ? label : UiUtilities::Italic(label), {});
    if (getValue)
        RefreshEvery(secBetweenUpdates, [this, getValue] { SetValue(getValue()); });
}

const std::string& TextControl::Value() const
{
    return _wiring.valueText->Text();
}

void TextControl::SetValue(std::string value)
{
    ShowUnlessEmpty(*_wiring.valueText, std::move(value));
}

void StateControl::Setup(std::string label, Color color)
{
    _wiring.labelText->SetText(std::move(label));
    _wiring.state->SetColor(color);
}

void StateControl::Setup(const std::string& label, ColorGetter getValue, float secBetweenUpdates)
{
    // The getter is called at once and without a check, so it must not be empty here, unlike in
    // TextControl.
    Setup(UiUtilities::Italic(label), getValue());
    RefreshEvery(secBetweenUpdates, [this, getValue] { _wiring.state->SetColor(getValue()); });
}

}
