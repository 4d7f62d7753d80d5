/*
 * Holds one builder for each kind of debug row and hands them out as a tuple. A builder creates
 * the row's nodes under the given parent, adds the control component and passes it references to
 * the parts. Captions and values stay empty, apart from the input's default placeholder; the
 * control's Setup fills them in later.
 */
#include "debug/controls/control_templates.h"

#include "kit/kit.h"

namespace Tumbletile
{
namespace
{

namespace Plain = Kit::Plain;

constexpr Ui::LineOptions TextLines = {.spacing = 8, .padding = Ui::Insets::Symmetric(0, 8), .align = Ui::Anchor::Left};

Ui::Node RichLabel(Ui::Node parent, TextAlign align = TextAlign::Left)
{
    return parent.Label({}, {.size = 32, .align = align}, {.color = Plain::Ink});
}

// Splits what the kit returns into the button and its caption, the pair that the button rows are
// constructed from.
CaptionedButton PartsOf(const Kit::LabelledParts& button)
{
    return {.button = button, .labelText = button.label};
}

// Braced initializers run in the order written, so the label is created first and stands left of
// the value. Both grow, so they share the row.
Ref<TextControl> BuildText(Ui::Node parent)
{
    const Ui::Node row = parent.Row(TextLines).Named("Text");
    return row.Add<TextControl>({
        .labelText = RichLabel(row).Grow(),
        .valueText = RichLabel(row, TextAlign::Right).Grow(),
    });
}

Ref<LongTextControl> BuildLongText(Ui::Node parent)
{
    const Ui::Node column = parent.Column(TextLines).Named("LongText");
    return column.Add<LongTextControl>({
        .labelText = RichLabel(column).Tint(Plain::Accent),
        .valueText = RichLabel(column),
    });
}

Ref<StateControl> BuildState(Ui::Node parent)
{
    const Ui::Node row = parent.Row(TextLines).Named("State");
    // Only the label grows; the lamp keeps its 120 by 48 at the end of the row.
    return row.Add<StateControl>({
        .labelText = RichLabel(row).Grow(),
        .state = row.Icon(Kit::Frames::Rounded(12)).Size(120, 48),
    });
}

// The control is added to the button's own object and not to a row around it. RepeatButtonControl
// depends on this, since it handles the pointer events itself.
template <class T>
Ref<T> BuildSingleButton(Ui::Node parent)
{
    const Kit::LabelledParts button = Plain::Button(parent, "Button", {});
    return button.Add<T>(PartsOf(button));
}

Ref<DualButtonControl> BuildDualButtons(Ui::Node parent)
{
    const Ui::Node row = Plain::Row(parent).Named("DualButtons");
    // The two buttons are made in statements of their own, because C++ leaves the order of
    // function arguments open and the one created first has to be on the left.
    const CaptionedButton left = PartsOf(Plain::Button(row, "LeftButton", {}));
    const CaptionedButton right = PartsOf(Plain::Button(row, "RightButton", {}));
    return row.Add<DualButtonControl>(left, right);
}

Ref<TextWithButton> BuildTextWithButton(Ui::Node parent)
{
    const Ui::Node row = Plain::Row(parent).Named("TextWithButton");
    const Ui::Node value = RichLabel(row).Grow();
    // The slot fixes the button's width at 260, and the growing value takes the rest of the row.
    const Ui::Node slot = row.Column().Width(260);
    return row.Add<TextWithButton>({.valueText = value, .button = PartsOf(Plain::Button(slot, "Button", {}))});
}

Ref<ToggleControl> BuildToggle(Ui::Node parent)
{
    const Kit::LabelledParts toggle = Plain::Toggle(parent, "Toggle", {});
    return toggle.Add<ToggleControl>({.toggle = toggle, .labelText = toggle.label});
}

Ref<DropdownControl> BuildDropdown(Ui::Node parent)
{
    const Ui::Node dropdown = Plain::Dropdown(parent, "Dropdown");
    return dropdown.Add<DropdownControl>(dropdown.Get<Ui::Dropdown>());
}

// Serves both as a row of its own and as the input part of BuildTextWithInput.
Ref<InputControl> BuildInput(Ui::Node parent)
{
    const Ui::Node input = Plain::TextInput(parent, "Input", "Enter text...");
    return input.Add<InputControl>(input.Get<Ui::TextInput>());
}

Ref<TextWithInput> BuildTextWithInput(Ui::Node parent)
{
    const Ui::Node row = Plain::Row(parent).Named("TextWithInput");
    // From left to right: the label at its own width, the accepted value in the accent colour,
    // which grows, and an input 400 wide.
    return row.Add<TextWithInput>({
        .labelText = RichLabel(row),
        .valueText = RichLabel(row).Tint(Plain::Accent).Grow(),
        .input = BuildInput(row.Column().Width(400)),
    });
}

}

ControlTemplates PlainControlTemplates()
{
    // The order must follow the tuple in ControlTemplates, as each builder initializes the
    // template at its own position.
    return {
        BuildText,
        BuildLongText,
        BuildState,
        BuildSingleButton<ButtonControl>,
        BuildSingleButton<RepeatButtonControl>,
        BuildDualButtons,
        BuildTextWithButton,
        BuildToggle,
        BuildDropdown,
        BuildInput,
        BuildTextWithInput,
    };
}

}
