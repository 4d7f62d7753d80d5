/*
 * Builds the tap-taking base of a wide control and turns such a base into a one-line text input;
 * draw the field's background before calling `AddTextInput`, or it would cover the text.
 */
#include "kit/field_parts.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/text_input.h"

namespace Tumbletile::Kit
{

Ui::Node WideField(Ui::Node parent, std::string name, float height)
{
    const Ui::Node field = parent.Child(std::move(name)).Height(height).TakeTaps();
    field.Add<Ui::LayoutElement>()->SetFlexibleWidth(1);
    return field;
}

void AddTextInput(Ui::Node field, const Text& placeholder, const LabelOptions& look, float margin)
{
    const Ui::Node window = field.Child("Window").Fill(Ui::Insets::Symmetric(margin, 0)).Clipped();
    const Ui::Node hint = Label(window, placeholder, look).Named("Placeholder").Tint(look.color.WithAlpha(0.5f));
    const Ref<Ui::Label> text = Label(window, {}, look);
    // Typed text keeps its size, and the window clips what does not fit.
    text->DisableAutoSize();
    field.Add<Ui::TextInput>({.text = text, .placeholder = hint});
}

}
