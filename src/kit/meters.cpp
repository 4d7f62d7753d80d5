/*
 * Builds the widgets that show amounts and states: pills, tags, ribbons, bars and items. Sizes
 * inside a widget are mostly shares of its height, width or size, so one number scales the whole.
 * Each builder returns its root node together with the parts that a caller may change later. Badge
 * is a Tag that is moved to a corner, and ItemCell is an Item with a tile behind it.
 */
#include "kit/meters.h"

#include "engine/render/draw_list.h"
#include "engine/ui/layout_element.h"
#include "kit/effects.h"
#include "kit/frames.h"

#include <algorithm>

namespace Tumbletile::Kit
{
namespace
{

namespace Anchor = Ui::Anchor;

/// A filled image that keeps its round end, where a plain one would be cut off.
class BarFill final : public Ui::Image
{
public:
    using Image::Image;

    void Draw(DrawList& list, const Paint& inherited) override
    {
        if (FillAmount() <= 0)
            return;
        Rect area = Transform().LocalRect();
        // The width runs from the height, the shortest piece with whole round ends, to the full
        // width. A bar of 500 by 50 at 0.1 is drawn 95 wide, not 50. The min keeps an area that is
        // narrower than tall from being drawn wider than it is.
        area.width = Math::Lerp(std::min(area.height, area.width), area.width, FillAmount());
        list.AddSliced(GetSprite(), area, 1, {.tint = inherited.tint * GetColor(), .grey = inherited.grey});
    }
};

Sprite BadgeArt(const std::string& shape, Tone tone)
{
    // Tones without a picture of their own, such as Calm, fall back to the red one.
    const char* color = tone == Tone::Gold    ? "gold"
                        : tone == Tone::Event ? "event"
                        : tone == Tone::Go    ? "go"
                                              : "danger";
    return Sprite::Load("badges/" + shape + "_" + color);
}

}

PillParts Pill(Ui::Node parent, const Text& text, const PillOptions& options)
{
    const bool isButton = !options.button.empty();
    const float height = options.size.y;
    PillParts pill{{parent.Child(isButton ? options.button : "Pill").Size(options.size)}};
    // A pressable pill puts its parts on the face that MakePressable returns; a plain one holds
    // them itself.
    const Ui::Node face = isButton ? MakePressable<Ui::Button>(pill) : pill;
    Ui::Insets textMargin = Ui::Insets::Symmetric(height * 0.3f, 0);

    // With an icon the frame starts further right, so that the icon sticks out at the left end.
    pill.frame = face.Icon(Frames::Pill(height)).Named("Frame").Fill({.left = options.icon.sprite ? height * 0.3f : 0});
    if (options.icon.sprite)
    {
        pill.icon = Icon(face, options.icon, height * 1.25f).CenterAt(Anchor::Left, {height * 0.5f, 0});
        // At height 84 the icon is 105 wide and centred at 42, so it ends at 94.5; the text starts
        // just after it, at 96.6.
        textMargin.left = height * 1.15f;
    }
    if (isButton)
    {
        pill.plus = face.Icon(Frames::GlossyDisc(Tone::Go), height * 1.05f).Named("Plus");
        pill.plus.CenterAt(Anchor::Right, {-height * 0.46f, -height * 0.04f});
        Icon(pill.plus, "glyphs/plus", height * 0.54f).Offset({0, height * 0.07f});
        textMargin.right = height * 0.96f;
    }
    pill.label = Label(face, text, {.size = height * 0.55f, .outline = {}, .wrap = false}).Fill(textMargin);
    return pill;
}

LabelledParts Tag(Ui::Node parent, const Text& text, Tone tone, float height)
{
    // The least width equals the height, so a single digit still gets a full capsule.
    LabelledParts tag{parent.Icon(Frames::Badge(tone, height)).Named("Tag").Height(height).MinSize(height, height)};
    tag.AsRow({.padding = Ui::Insets::Symmetric(height * 0.28f, 0)}).At(Anchor::Center);
    tag.label = Title(tag, text, tone, height * 0.58f);
    return tag;
}

LabelledParts Badge(Ui::Node parent, const Text& text, Tone tone, float height)
{
    const LabelledParts badge = Tag(parent, text, tone, height);
    // Out of the layout, the badge takes no room in a parent that is a row or a column.
    badge.Named("Badge").IgnoreLayout().CenterAt(Anchor::TopRight, {-height * 0.2f, -height * 0.12f});
    return badge;
}

Ui::Node NotificationDot(Ui::Node parent)
{
    constexpr float Size = 46;
    const Ui::Node dot =
        parent.Child("NotificationDot").IgnoreLayout().Size(Size).CenterAt(Anchor::TopRight, {-12, -10});
    // The pulse runs on the inner picture, while the outer node keeps the place and the size.
    Pulse(dot.Icon(Frames::Badge(Tone::Danger, Size)), 0.12f);
    return dot;
}

LabelledParts Ribbon(Ui::Node parent, const Text& text, Tone tone, float width)
{
    LabelledParts ribbon{parent.Icon(BadgeArt("ribbon", tone)).Named("Ribbon").Size(width, width / 4)};
    ribbon.label = Title(ribbon, text, tone, width * 0.1f).Stretch({0.15f, 0.28f}, {0.85f, 0.92f});
    return ribbon;
}

LabelledParts Seal(Ui::Node parent, const Text& text, Tone tone, float size)
{
    LabelledParts seal{parent.Icon(BadgeArt("burst", tone), size).Named("Seal")};
    // Label and not Title, because a title stays on one line and this text may wrap. The outline
    // is therefore taken from the tone here.
    seal.label = Label(seal, text, {.size = size * 0.28f, .outline = ShadesOf(tone).edge});
    seal.label.Stretch({0.18f, 0.24f}, {0.82f, 0.8f}).Rotate(10);
    return seal;
}

LabelledParts CornerRibbon(Ui::Node parent, const Text& text, float size)
{
    LabelledParts sash{Icon(parent, "badges/corner", size).Named("CornerRibbon").IgnoreLayout()};
    sash.At(Anchor::TopLeft, {-8, 8});
    sash.label = Title(sash, text, Tone::Danger, size * 0.17f).Size(size * 0.76f, size * 0.24f);
    // The text is turned to run along the sash, and centred up and left of the picture's middle,
    // nearer to the corner.
    sash.label.CenterAt({0.4f, 0.6f}).Rotate(45);
    return sash;
}

BarParts ProgressBar(Ui::Node parent, Tone tone, float height)
{
    // Rounded to whole units: a height of 64 gives a rim of 6 and leaves 52 for the filling.
    const float rim = Math::Round(height * 0.1f);
    BarParts bar{{parent.Icon(Frames::Pill(height)).Named("ProgressBar").Height(height).NoTaps()}};
    bar.Add<Ui::LayoutElement>()->SetFlexibleWidth(1);
    bar.fill = bar.Child("Fill").Fill(rim);
    bar.fill.Add<BarFill>(Frames::Fill(tone, height - 2 * rim))->SetFillMethod(Ui::FillMethod::Horizontal);
    bar.label = Label(bar, {}, {.size = height * 0.68f, .wrap = false}).Fill(Ui::Insets::Symmetric(height / 3, 0));
    // The slider only displays: its value drives the fill, and players can't drag it. It needs the
    // fill node, so it comes after it.
    bar.Add<Ui::Slider>({.fill = bar.fill})->SetInteractable(false);
    return bar;
}

ItemParts Item(Ui::Node parent, const Art& icon, const Text& amount, float size)
{
    ItemParts item{parent.Child("Item").Size(size)};
    item.icon = item.Icon(icon.sprite).Stretch({0.08f, 0.16f}, {0.92f, 1});
    // The amount reaches up to 0.34 of the height and the picture down to 0.16, so they overlap at
    // the foot.
    item.amount =
        Label(item, amount, {.size = size * 0.28f, .wrap = false}).Named("Amount").Stretch({0, -0.02f}, {1, 0.34f});
    return item;
}

ItemParts ItemCell(Ui::Node parent, const Art& icon, const Text& amount, float size)
{
    const ItemParts item = Item(parent, icon, amount, size);
    // The frame is created last, so it has to become the first sibling to lie behind the picture
    // and the amount.
    item.Icon(Frames::Glossy(Tone::Card, size)).Named("Frame")->SetAsFirstSibling();
    item.icon.Stretch({0.17f, 0.28f}, {0.83f, 0.94f});
    item.amount.Stretch({0.08f, 0.1f}, {0.92f, 0.46f});
    return item;
}

}
