/*
 * Builds the widgets of plain screens from a few shared pieces: rounded slabs for grounds, hollow
 * fields for input, and left-aligned text. `Page` sets up the frame with a fixed header over a
 * scrolling column, and the caller fills `body` with sections, rows and controls. The interactive
 * widgets first lay out their graphics on a field of the common row height, then add the engine's
 * control and hand it the nodes it drives.
 */
#include "kit/plain.h"

#include "engine/ui/button.h"
#include "kit/canvases.h"
#include "kit/field_parts.h"
#include "kit/frames.h"

namespace Tumbletile::Kit::Plain
{
namespace
{

namespace Anchor = Ui::Anchor;
using Ui::Insets;

constexpr float RowHeight = 76;
constexpr float Gap = 12;
constexpr float Margin = 20;
constexpr Color Hollow = Color::Hex(0x10141F);
constexpr LabelOptions Line = {.size = 34, .color = Ink, .outline = {}, .align = TextAlign::Left, .wrap = false};

// Left out of the layout, so that in a column such as `Section` it lies behind the children
// instead of taking a place among them.
Ui::Node Slab(Ui::Node parent, Color color)
{
    return parent.Icon(Frames::Rounded(12)).Tint(color).IgnoreLayout();
}

Ui::Node Field(Ui::Node parent, std::string name)
{
    const Ui::Node field = WideField(parent, std::move(name), RowHeight);
    Slab(field, Hollow);
    field.Icon(Frames::Outline(12, 2)).Tint(Ink.WithAlpha(0.3f));
    return field;
}

Ui::Node Passage(Ui::Node parent, const Text& text, TextFont font, float size)
{
    // The label starts out empty with rich text off, and `SetText` fills it afterwards, so tags in
    // the text are not read as markup.
    const Ui::Node label =
        parent.Label({}, {.size = size, .font = font, .align = TextAlign::Left, .richText = false}, {.color = Ink});
    SetText(label, text);
    return label;
}

}

PageParts Page(Ui::Node parent, std::string name, const Text& title)
{
    constexpr float HeaderHeight = 108;
    PageParts page{.root = parent.Block(Ground).Named(std::move(name))};
    const Ui::Node safe = SafeArea(page.root);
    const Ui::Scroller list = safe.ScrollColumn({.spacing = Gap, .padding = Insets::All(Margin), .align = Anchor::Top});
    // Leaves the strip at the top free for the header, which is docked there with the same height.
    // Change both through `HeaderHeight`, or the list slides under the header or leaves a gap.
    page.view = list.view.Fill({.top = HeaderHeight});
    page.body = list.content;

    page.header = safe.Block(Surface).Named("Header").Dock(Ui::Edge::Top, HeaderHeight);
    page.header.AsRow({.spacing = Gap, .padding = Insets::Symmetric(Margin, 0)});
    page.title = Kit::Label(page.header, title, Line).Named("Title").Grow(3);
    page.title.Get<Ui::Label>()->SetAutoSize(24, 46);
    page.close = Button(page.header, "Close", "Close", Tone::Danger);
    return page;
}

Ui::Node Row(Ui::Node parent)
{
    return parent.Row({.spacing = Gap, .align = Anchor::Left});
}

Ui::Node Section(Ui::Node parent, const Text& heading)
{
    const Ui::Node section = parent.Column({.spacing = Gap, .padding = Insets::All(Margin)}).Named("Section");
    // The slab is added before the heading and the caller's content, so that these are drawn over
    // it.
    Slab(section, Surface);
    Plain::Heading(section, heading);
    return section;
}

Ui::Node Heading(Ui::Node parent, const Text& text)
{
    return Kit::Label(parent, text, {.size = 38, .color = Accent, .outline = {}, .align = TextAlign::Left});
}

Ui::Node Label(Ui::Node parent, const Text& text)
{
    return Passage(parent, text, TextFont::Display, 32);
}

Ui::Node Code(Ui::Node parent, const Text& text)
{
    return Passage(parent, text, TextFont::Monospace, 28);
}

LabelledParts Value(Ui::Node parent, const Text& caption, const Text& value)
{
    LabelledParts row{Row(parent)};
    // `Text` belongs to `Kit`, so an unqualified call would also consider `Kit::Label`, which
    // reads its options differently. The qualifier keeps to the plain one.
    Plain::Label(row, caption).Tint(Ink.WithAlpha(0.7f)).Grow();
    row.label = Plain::Label(row, value).Grow();
    row.label.Get<Ui::Label>()->SetAlignment(TextAlign::Right);
    return row;
}

LabelledParts Button(Ui::Node parent, std::string name, const Text& text, Tone tone)
{
    LabelledParts button{WideField(parent, std::move(name), RowHeight)};
    const Shades shades = ShadesOf(tone);
    // Lies 45% of the way from the tone's edge shade to its bottom shade, one flat colour in place
    // of a gradient.
    const Ui::Node slab = Slab(button, Lerp(shades.edge, shades.bottom, 0.45f));
    button.label = Kit::Label(button, text, {.size = Line.size, .outline = {}}).Fill(Insets::Symmetric(Gap, 2));
    button.Add<Ui::Button>()->SetTargetGraphic(slab);
    return button;
}

LabelledParts Toggle(Ui::Node parent, std::string name, const Text& text)
{
    constexpr float Box = 56;
    LabelledParts toggle{WideField(parent, std::move(name), RowHeight)};
    const Ui::Node box = Field(toggle, "Box").Size(Box).At(Anchor::Left);
    // The tick is a child of this slab, so the toggle needs to know only the slab to show or hide
    // both.
    const Ui::Node mark = Slab(box, ShadesOf(Tone::Go).bottom);
    Icon(mark, "glyphs/tick", Box * 0.8f);
    // The text starts at 56 + 20 = 76, clear of the box.
    toggle.label = Kit::Label(toggle, text, Line).Fill({.left = Box + Margin});
    toggle.Add<Ui::Toggle>()->SetCheckmark(mark);
    return toggle;
}

Ui::Node Slider(Ui::Node parent, std::string name)
{
    const Ui::Node root = WideField(parent, std::move(name), RowHeight);
    // In a row 76 high, insets of 28 above and below leave a track 20 high, and the handle, 56
    // high, stands out over it.
    const Ui::Node track = Slab(root, Hollow).Fill(Insets::Symmetric(Margin, 28));
    root.Add<Ui::Slider>({.fill = Slab(track, Accent), .handle = Slab(track, Ink).Size(36, 56)});
    return root;
}

Ui::Node Dropdown(Ui::Node parent, std::string name, std::vector<std::string> options)
{
    const Ui::Node root = Field(parent, std::move(name));
    Icon(root, "glyphs/down", 40).At(Anchor::Right, {-Margin, 0});
    // The caption ends 70 short of the right side, to stay off the arrow.
    root.Add<Ui::Dropdown>({
        .caption = Kit::Label(root, {}, Line).Fill({.left = Margin, .right = 70}),
        .options = std::move(options),
        .look = {.background = Frames::Rounded(12), .backgroundColor = Hollow, .rowHeight = RowHeight},
    });
    return root;
}

Ui::Node TextInput(Ui::Node parent, std::string name, const Text& placeholder)
{
    const Ui::Node root = Field(parent, std::move(name));
    AddTextInput(root, placeholder, Line, Margin);
    return root;
}

}
