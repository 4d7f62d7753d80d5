/*
 * Builds the kit's text labels and changes their words and colours later. Title, Heading, Body and
 * Caption go through Label, which creates an empty label and then calls SetText, so first and
 * later texts take the same path. PaintOf gives the shadow the outline's colour, and leaves out
 * both without an outline.
 */
#include "kit/labels.h"

#include "kit/localized_label.h"

namespace Tumbletile::Kit
{
namespace
{

// The least share of its size that a label shrinks to: 48 goes down to 16.8.
constexpr float SmallestShare = 0.35f;
constexpr float OutlineWidth = 0.1f;
constexpr Vector2 ShadowOffset = {0, -0.045f};

TextPaint PaintOf(Color color, std::optional<Color> outline)
{
    if (!outline)
        return {.color = color};
    return {.color = color,
            .outlineWidth = OutlineWidth,
            .outlineColor = *outline,
            .shadowOffset = ShadowOffset,
            .shadowColor = *outline};
}

}

Ui::Node Label(Ui::Node parent, const Text& text, const LabelOptions& options)
{
    const TextStyle style = {
        .size = options.size, .minSize = options.size * SmallestShare, .align = options.align, .wrap = options.wrap};
    const Ui::Node label = parent.Label({}, style, PaintOf(options.color, options.outline));
    SetText(label, text);
    return label;
}

Ui::Node Title(Ui::Node parent, const Text& text, Tone tone, float size)
{
    const Ui::Node label = Label(parent, text, {.size = size, .wrap = false});
    SetTone(label, tone);
    return label;
}

Ui::Node Heading(Ui::Node parent, const Text& text, TextAlign align)
{
    return Label(parent, text, {.size = 60, .color = Palette::Ink, .outline = {}, .align = align});
}

Ui::Node Body(Ui::Node parent, const Text& text, TextAlign align)
{
    return Label(parent, text, {.size = 48, .color = Palette::Ink, .outline = {}, .align = align});
}

Ui::Node Caption(Ui::Node parent, const Text& text, TextAlign align)
{
    return Label(parent, text, {.size = 36, .color = Palette::FaintInk, .outline = {}, .align = align});
}

void SetTone(const Ref<Ui::Label>& label, Tone tone)
{
    label->SetPaint(tone == Tone::Card ? PaintOf(Palette::Ink, {}) : PaintOf(Color::White(), ShadesOf(tone).edge));
}

void SetText(const Ref<Ui::Label>& label, const Text& text)
{
    // A label that already has a LocalizedLabel gets plain text through it too; otherwise the old
    // localized text could return when the language changes.
    if (text.IsLocalized() || label->Owner()->Get<LocalizedLabel>())
        label->Owner()->GetOrAdd<LocalizedLabel>()->Show(text);
    else
        label->SetText(text.Resolve());
}

}
