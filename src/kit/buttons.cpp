/*
 * Builds the buttons of the kit on one pressable base, `BareButton`, and lays frames, icons and
 * labels on its face. `GlossyButton` adds a frame and a content row, which `Button` fills with an
 * optional icon and a title, and `PriceButton` extends that row with an icon and a price.
 * `FramedIcon` makes the square and round buttons that carry a single picture. The parts are
 * returned together, so a caller can still change them.
 */
#include "kit/buttons.h"

#include "engine/ui/layout_element.h"
#include "kit/back_key.h"
#include "kit/frames.h"

namespace Tumbletile::Kit
{
namespace
{

// Shares of the height of a button's face.
constexpr float TextShare = 0.48f;
constexpr float IconShare = 0.66f;

float FaceHeight(Vector2 size)
{
    // The foot of the glossy frame does not count, so text and icons are sized by what is left
    // above it.
    return size.y - Frames::GlossyFoot(size.y);
}

ButtonParts GlossyButton(Ui::Node parent, std::string name, Tone tone, Vector2 size)
{
    ButtonParts button = BareButton(parent, std::move(name), size);
    button.Add<Ui::LayoutElement>()->SetMinWidth(0);
    button.frame = button.face.Icon(Frames::Glossy(tone, size.y)).Named("Frame");
    // A height of 156 gives side margins of 31.2 and gaps of 15.6 between the parts. The bottom
    // margin keeps the row off the foot of the frame.
    const float margin = size.y * 0.2f;
    button.content = button.face.Row({.spacing = size.y * 0.1f})
                         .Fill({.left = margin, .right = margin, .top = 2, .bottom = Frames::GlossyFoot(size.y)});
    return button;
}

/// Glyphs have wider margins of their own than icons have.
ButtonParts FramedIcon(Ui::Node parent, std::string name, Sprite frame, const Art& icon, float size, float share)
{
    ButtonParts button = BareButton(parent, std::move(name), {size, size});
    button.frame = button.face.Icon(std::move(frame)).Named("Frame");
    // The sprite's name decides this, so a glyph stored under another path would be drawn at the
    // full share. The cross of `CloseButton` measures 124 * 0.6 * 0.85, about 63.
    const bool isGlyph = icon.sprite.Name().starts_with("glyphs/");
    button.icon = Icon(button.face, icon, size * share * (isGlyph ? 0.85f : 1)).Offset({0, size * 0.07f});
    return button;
}

}

// Whatever should react to a press belongs on `face`; a child of the node itself stays outside
// that feedback.
ButtonParts BareButton(Ui::Node parent, std::string name, Vector2 size)
{
    ButtonParts button{parent.Child(std::move(name)).Size(size)};
    button.face = MakePressable<Ui::Button>(button);
    return button;
}

ButtonParts Button(Ui::Node parent, std::string name, Tone tone, const Text& text, const ButtonOptions& options)
{
    const float height = FaceHeight(options.size);
    ButtonParts button = GlossyButton(parent, std::move(name), tone, options.size);
    // Added before the title, because the row shows its parts in the order in which they are made.
    if (options.icon.sprite)
        button.icon = Icon(button.content, options.icon, height * IconShare);
    button.label = Title(button.content, text, tone, height * TextShare);
    return button;
}

ButtonParts PriceButton(Ui::Node parent, std::string name, Tone tone, const Text& text, const Text& price,
                        const ButtonOptions& options)
{
    const float height = FaceHeight(options.size);
    // Only the size is passed on. With the whole options, a given icon would appear before the
    // text as well as before the price.
    ButtonParts button = Button(parent, std::move(name), tone, text, {.size = options.size});
    button.icon = Icon(button.content, options.icon.sprite ? options.icon : "icons/coin", height * 0.6f);
    button.price = Title(button.content, price, tone, height * TextShare).Named("Price");
    return button;
}

ButtonParts VideoButton(Ui::Node parent, std::string name, const Text& text, Vector2 size)
{
    return Button(parent, std::move(name), Tone::Calm, text, {.size = size, .icon = "icons/video"});
}

ButtonParts IconButton(Ui::Node parent, std::string name, Tone tone, const Art& icon, float size)
{
    return FramedIcon(parent, std::move(name), Frames::Glossy(tone, size), icon, size, 0.68f);
}

ButtonParts RoundButton(Ui::Node parent, std::string name, Tone tone, const Art& icon, float size)
{
    return FramedIcon(parent, std::move(name), Frames::GlossyDisc(tone), icon, size, 0.6f);
}

ButtonParts CloseButton(Ui::Node parent, std::string name)
{
    const ButtonParts button = RoundButton(parent, std::move(name), Tone::Danger, "glyphs/cross", 124);
    // The shortcut lets `BackKeyShortcut::ClickTopmost` find this button, so the back key closes
    // what a tap on it would close.
    button.TakeTaps(16).With<BackKeyShortcut>();
    return button;
}

ButtonParts PictureButton(Ui::Node parent, std::string name, const Art& picture, float size)
{
    ButtonParts button = BareButton(parent, std::move(name), {size, size});
    // The picture is kept as `icon`, and `frame` stays empty.
    button.icon = button.face.Icon(picture.sprite);
    return button;
}

ButtonParts LinkButton(Ui::Node parent, std::string name, const Text& text, Color color)
{
    ButtonParts button = BareButton(parent, std::move(name), {560, 76});
    // Lets a row that is too short narrow the link below its 560 units.
    button.Add<Ui::LayoutElement>()->SetMinWidth(0);
    button.label = Label(button.face, text, {.size = 42, .color = color, .outline = {}, .wrap = false});
    const Ref<Ui::Label> label = button.label;
    // The style is read, changed as a copy and written back, which keeps the size, colour and
    // wrapping set above.
    TextStyle style = label->Style();
    style.underline = true;
    label->SetStyle(style);
    return button;
}

}
