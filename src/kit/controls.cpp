/*
 * Builds the kit's interactive controls out of nodes. The root that a function returns holds the
 * size and the control's component, and the sprites from `Frames` go on it or on a face inside it.
 * Toggles show their state through a checkmark or through a listener on `OnShowValue`. Children
 * are added from back to front, so the order of the calls is the order of drawing.
 */
#include "kit/controls.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "kit/field_parts.h"
#include "kit/frames.h"
#include "kit/press_feedback.h"

namespace Tumbletile::Kit
{
namespace
{

namespace Anchor = Ui::Anchor;

constexpr float FieldHeight = 108;
constexpr float FieldRadius = 30;
constexpr Color Groove = Color::Hex(0xCFAE7E);
constexpr LabelOptions FieldText = {
    .size = 46, .color = Palette::Ink, .outline = {}, .align = TextAlign::Left, .wrap = false};

/// Calls `show` now, and whenever the toggle changes.
void Follow(const Ref<Ui::Toggle>& toggle, const std::function<void(bool)>& show)
{
    // The direct call after this gives the starting look: `IconToggle` makes its frame without a
    // sprite and gets the first one here.
    toggle->OnShowValue.Add(toggle, show);
    show(toggle->IsOn());
}

/// Returns the outline.
Ui::Node DrawField(Ui::Node field)
{
    field.Icon(Frames::Rounded(FieldRadius));
    return field.Icon(Frames::Outline(FieldRadius, 5)).Tint(ShadesOf(Tone::Card).edge);
}

}

Ui::Node Switch(Ui::Node parent, std::string name)
{
    constexpr float Height = 80;
    constexpr float Travel = 42;
    const Ui::Node root = parent.Child(std::move(name)).Size(176, Height);
    const Ui::Node face = MakePressable<Ui::Toggle>(root);
    face.Icon(Frames::Well(Groove, Height / 2 - 6));
    root.Get<Ui::Toggle>()->SetCheckmark(face.Icon(Frames::Fill(Tone::Go, Height)));
    // The disc covers 136 of its sprite's 160 units, so about 88 of these 104. With its middle at
    // 42 it reaches 86 of the 88 units to the switch's end. It is placed at the off end by hand,
    // as nothing here calls the listener.
    const Ui::Node knob = face.Icon(Frames::GlossyDisc(Tone::Card), 104).Named("Knob").Offset({-Travel, -3});
    root.Get<Ui::Toggle>()->OnShowValue.Add(knob.Object(), [knob](bool on) {
        // A second tap within 0.12 seconds would otherwise leave two tweens pulling the knob to
        // opposite ends. Unscaled time keeps it moving while the game's time stands still.
        Tweens::Kill(knob.Object());
        Tweens::AnchoredMoveX(knob, on ? Travel : -Travel, 0.12f).SetUnscaled();
    });
    return root.TakeTaps(16);
}

Ui::Node Checkbox(Ui::Node parent, std::string name)
{
    const Ui::Node root = parent.Child(std::move(name)).Size(88);
    const Ui::Node face = MakePressable<Ui::Toggle>(root);
    DrawField(face);
    root.Get<Ui::Toggle>()->SetCheckmark(Icon(face, "icons/tick", 92).Offset({6, 6}));
    return root.TakeTaps(16);
}

Ui::Node IconToggle(Ui::Node parent, std::string name, const Art& glyph, float size)
{
    const Ui::Node root = parent.Child(std::move(name)).Size(size);
    const Ui::Node face = MakePressable<Ui::Toggle>(root);
    const Ref<Ui::Image> frame = face.Icon({}).Named("Frame");
    // A glossy face ends above its foot, so its middle lies above the sprite's: at 150 the foot is
    // 23, which puts it 11.5 higher, and this gives 10.5.
    const Vector2 middle = {0, size * 0.07f};
    Icon(face, glyph, size * 0.58f).Offset(middle);
    const Ui::Node slash = Icon(face, "glyphs/slash", size * 0.76f).Offset(middle);
    Follow(root, [frame, slash, size](bool on) {
        frame->SetSprite(Frames::Glossy(on ? Tone::Go : Tone::Muted, size));
        slash.Active(!on);
    });
    return root;
}

LabelledParts SettingRow(Ui::Node parent, const Art& icon, const Text& text)
{
    LabelledParts row{WellRow(parent).MinSize(0, 128)};
    if (icon.sprite)
        Icon(row, icon, 76);
    // The label takes the spare room, which pushes whatever is added later to the row's end.
    row.label = Body(row, text, TextAlign::Left).Grow();
    return row;
}

Ui::Node Slider(Ui::Node parent, std::string name, Tone tone)
{
    constexpr float Thickness = 40;
    constexpr float Knob = 96;
    const Ui::Node root = WideField(parent, std::move(name), Knob);
    // The track is the stretch that the handle's middle travels. Insets of half a knob, 48, keep
    // the knob inside the root at both ends, and 28 above and below leave a thickness of 40. The
    // groove and the fill reach 20 further out for their round ends.
    const Ui::Node track = root.Child("Track").Fill(Ui::Insets::Symmetric(Knob / 2, (Knob - Thickness) / 2));
    track.Icon(Frames::Well(Groove, Thickness / 2 - 4)).Fill(Ui::Insets::Symmetric(-Thickness / 2, 0));
    const Ui::Node fill = track.Icon(Frames::Fill(tone, Thickness)).Fill({.left = -Thickness / 2});
    const Ui::Node handle = track.Icon(Frames::GlossyDisc(Tone::Calm), Knob).Offset({0, -3});
    root.Add<Ui::Slider>({.fill = fill, .handle = handle});
    return root;
}

Ui::Node Dropdown(Ui::Node parent, std::string name, std::vector<std::string> options)
{
    const Ui::Node root = WideField(parent, std::move(name), FieldHeight);
    const Ui::Node face = root.Child("Face");
    DrawField(face);
    // Takes up 12 + 84 = 96 units at the right, so the caption's right margin of 104 clears it by
    // 8.
    const Ui::Node arrow = face.Icon(Frames::GlossyDisc(Tone::Calm), 84).At(Anchor::Right, {-12, -3});
    Icon(arrow, "glyphs/down", 46).Offset({0, 4});
    root.With<PressFeedback>(face.Object())
        .Add<Ui::Dropdown>({
            .caption = Label(face, {}, FieldText).Fill({.left = 32, .right = 104}),
            .options = std::move(options),
            .look = {.background = Frames::Bubble(), .padding = 24},
        });
    return root;
}

InputParts TextInput(Ui::Node parent, std::string name, const Text& placeholder)
{
    InputParts input{WideField(parent, std::move(name), FieldHeight)};
    input.frame = DrawField(input);
    AddTextInput(input, placeholder, FieldText, 32);
    return input;
}

InputParts TextArea(Ui::Node parent, std::string name, const Text& placeholder, float height)
{
    constexpr float Margin = 24;
    InputParts area{WideField(parent, std::move(name), height)};
    area.frame = DrawField(area);
    area.scrollbar = area.Child("Scrollbar").Dock(Ui::Edge::Right, 10, {.right = 16, .top = Margin, .bottom = Margin});
    const Ui::Node handle = area.scrollbar.Icon(Frames::Rounded(5)).Tint(Palette::Well).Stretch({0, 0}, {1, 0});

    // The scrollbar takes the units from 16 to 26 at the right, so a margin of 40 leaves 14
    // between it and the text.
    const Ui::Node window =
        area.Child("Window").Fill({.left = 32, .right = 40, .top = Margin, .bottom = Margin}).Clipped();
    const Ref<Ui::Label> hint =
        Label(window, placeholder, FieldText).Named("Placeholder").Tint(Palette::Ink.WithAlpha(0.5f));
    hint->SetAlignment(TextAlign::Left, TextVerticalAlign::Top);
    const Ref<Ui::Label> text = Label(window, {}, FieldText);
    text->DisableAutoSize();
    area.Add<Ui::TextInput>({.text = text, .placeholder = hint, .multiLine = true, .scrollHandle = handle});
    return area;
}

Ui::Node TabBar(Ui::Node parent)
{
    const Ui::Node bar = WideField(parent, "TabBar", 128).With<Ui::ToggleGroup>();
    bar.Icon(Frames::Well(Palette::Navy.WithAlpha(0.9f), 40)).IgnoreLayout();
    // Leaves 128 - 12 - 2 = 114 units for a tab, the `Height` that `Tab` draws its sprite for.
    return bar.AsRow({.spacing = 8, .padding = {.left = 10, .right = 10, .top = 12, .bottom = 2}});
}

LabelledParts Tab(Ui::Node bar, std::string name, const Text& text, Ui::Node content)
{
    constexpr float Height = 114;
    LabelledParts tab{bar.Child(std::move(name)).Grow()};
    const Ui::Node face = MakePressable<Ui::Toggle>(tab);
    const Ref<Ui::Toggle> toggle = tab;
    toggle->SetCheckmark(face.Icon(Frames::Glossy(Tone::Calm, Height)));
    tab.label = Title(face, text, Tone::Calm, 48).Fill({.left = 20, .right = 20, .bottom = 12});

    const Ref<Ui::ToggleGroup> group = bar;
    // Asked before the toggle joins the group: the first tab finds none active and starts on, the
    // next finds the first and starts off.
    toggle->SetIsOnWithoutNotify(!group->ActiveToggle());
    toggle->SetGroup(group);
    // Comes after the state is set, so that its first call already shows the first tab's content
    // and hides that of the others.
    Follow(toggle, [content](bool on) {
        if (content)
            content.Active(on);
    });
    return tab;
}

}
