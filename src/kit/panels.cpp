/*
 * Builds the surfaces that hold other widgets: cards, wells, panels, trays, scroll lists, banners
 * and speech bubbles. Most are a frame picture that is also a row or a column, with padding that
 * keeps the content off the frame's lip and shadow. Tooltip turns a Bubble into a hidden child of
 * its target, and TooltipPlacer then keeps it on the screen. FlashTooltip shows such a tooltip for
 * a moment.
 */
#include "kit/panels.h"

#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "kit/canvases.h"
#include "kit/frames.h"

namespace Tumbletile::Kit
{
namespace
{

using Ui::Insets;
namespace Anchor = Ui::Anchor;

constexpr float TailLength = 38;

/// Moves a tooltip sideways until all of it is on the screen, and leaves its tail on the target.
class TooltipPlacer final : public Ui::Element
{
public:
    explicit TooltipPlacer(Ref<Ui::RectTransform> tail) : _tail(std::move(tail)) {}

    void OnLateUpdate() override
    {
        constexpr float Margin = 16;
        Ui::RectTransform& bubble = Transform();
        const Ui::RectTransform& target = *bubble.ParentRect();
        // The bubble is centred on its parent, the target, so the limits are measured from the
        // target's middle. A bubble 560 wide has a reach of 296; if the screen's left edge lies
        // 150 left of the middle, the least shift is 146.
        const float middle = target.LocalRect().Center().x;
        const float reach = bubble.Width() / 2 + Margin;
        const float least = target.ScreenToLocal({}).x + reach - middle;
        const float most = target.ScreenToLocal(Screen::Size()).x - reach - middle;
        // Zero is kept when it lies within the limits, so a bubble that fits stays centred. One
        // too wide for the screen has no valid range and stays centred as well.
        const float shift = least < most ? Math::Round(Math::Clamp(0.0f, least, most)) : 0;
        bubble.SetAnchoredPosition(bubble.AnchoredPosition().WithX(shift));
        // The opposite shift cancels the bubble's own, which holds the tail at the target's
        // middle.
        _tail->SetAnchoredPosition(_tail->AnchoredPosition().WithX(-shift));
    }

private:
    Ref<Ui::RectTransform> _tail;
};

Vector2 Outwards(Ui::Edge edge)
{
    if (edge == Ui::Edge::Left || edge == Ui::Edge::Right)
        return edge == Ui::Edge::Left ? Vector2::Left() : Vector2::Right();
    return edge == Ui::Edge::Top ? Vector2::Up() : Vector2::Down();
}

}

Ui::Node Card(Ui::Node parent, Tone rim)
{
    const Insets padding = {.left = 64, .right = 64, .top = 60, .bottom = 56 + Frames::CardFoot};
    return parent.Image(Frames::Card(rim)).Named("Card").AsColumn({.spacing = 32, .padding = padding});
}

Ui::Node Well(Ui::Node parent)
{
    return parent.Image(Frames::Well()).Named("Well").AsColumn({.spacing = 20, .padding = Insets::All(32)});
}

Ui::Node WellRow(Ui::Node parent)
{
    return parent.Image(Frames::Well()).Named("Well").AsRow({.spacing = 24, .padding = Insets::Symmetric(28, 24)});
}

Ui::Node Panel(Ui::Node parent, Tone tone)
{
    // Selects the frame and its foot; the row itself is not given this height.
    constexpr float Height = 160;
    const Insets padding = {.left = 36, .right = 36, .top = 24, .bottom = 20 + Frames::GlossyFoot(Height)};
    return parent.Image(Frames::Glossy(tone, Height)).Named("Panel").AsRow({.spacing = 24, .padding = padding});
}

Ui::Node Tray(Ui::Node parent)
{
    const Ui::Node tray = parent.Image(Frames::Rounded(48), Palette::Navy.WithAlpha(0.8f)).Named("Tray");
    // The line is a child of the tray, so it must leave the layout or it would count as an item of
    // the row.
    tray.Icon(Frames::Outline(48, 3)).Tint(Color::White().WithAlpha(0.3f)).IgnoreLayout();
    return tray.AsRow({.spacing = 28, .padding = Insets::Symmetric(36, 24)});
}

Ui::Node Divider(Ui::Node parent)
{
    return parent.Icon(Frames::Rounded(3)).Named("Divider").Tint(Palette::Well).Height(6);
}

Ui::Scroller ScrollList(Ui::Node parent, std::optional<float> height, float spacing)
{
    // In a card the list keeps to the card's margins; on a page it needs its own.
    const Insets padding = height ? Insets{} : Insets::All(40);
    const Ui::Scroller list = parent.ScrollColumn({.spacing = spacing, .padding = padding, .align = Anchor::Top});
    if (height)
        list.view.Height(*height);
    else
        list.view.Grow();
    return list;
}

LabelledParts Banner(Ui::Node parent, const Text& text, Tone tone, Vector2 size)
{
    const float foot = Frames::GlossyFoot(size.y);
    LabelledParts banner{parent.Icon(Frames::Glossy(tone, size.y)).Named("Banner").Size(size)};
    // The text is sized and placed by the face alone, without the foot.
    banner.label = Title(banner, text, tone, (size.y - foot) * 0.54f).Fill({.left = 40, .right = 40, .bottom = foot});
    return banner;
}

BubbleParts Bubble(Ui::Node parent, const Text& text, Ui::Edge tail, float width)
{
    const Vector2 outwards = Outwards(tail);
    const Vector2 side = Anchor::Center + outwards / 2;
    // The pivot is the middle of the side with the tail, so that side stays put while the height
    // follows the text.
    BubbleParts bubble{{parent.Icon(Frames::Bubble()).Named("Bubble").Width(width).At(Anchor::Center).Pivot(side)}};
    bubble.AsColumn({.spacing = 16, .padding = Insets::Symmetric(40, 32)}).FitHeight();
    bubble.tail = bubble.Icon(Frames::BubbleTail()).Named("Tail").IgnoreLayout().Size(80, 56);
    // The picture points down, an angle of -90, so adding 90 leaves it unturned there; for the
    // right side it turns by 90.
    bubble.tail.CenterAt(side, outwards * 12).Rotate(outwards.Angle() + 90);
    bubble.label = Label(bubble, text, {.size = 44, .color = Palette::Ink, .outline = {}});
    return bubble;
}

BubbleParts Tooltip(Ui::Node target, const Text& text, Ui::Edge tail, float width)
{
    const Vector2 outwards = Outwards(tail);
    const BubbleParts bubble = Bubble(target, text, tail, width);
    bubble.Named("Tooltip").Hidden().IgnoreLayout().SortAt(OrderOf(Layer::Effects));
    // Sets the tail's side against the target's opposite side. With the tail at the bottom, the
    // bubble's lower edge sits 38 above the target's top, which leaves room for the tail.
    bubble.At(Anchor::Center - outwards / 2, outwards * -TailLength).Pivot(Anchor::Center + outwards / 2);
    // Only for tails at the top or bottom: the placer overwrites the tail's x, which at the left
    // or right holds its distance from the bubble.
    if (outwards.x == 0)
        bubble.Add<TooltipPlacer>(bubble.tail.Get<Ui::RectTransform>());
    return bubble;
}

void FlashTooltip(const Ref<SceneObject>& tooltip)
{
    // An earlier flash may still be running, and its end would hide the tooltip in the middle of
    // this one.
    Tweens::Kill(tooltip);
    tooltip->SetLocalScale(0);
    tooltip->SetActive(true);
    // Grows slightly too large, settles, waits a second and shrinks: 1.6 seconds in all.
    Sequence::Create(tooltip)
        .Append(Tweens::Scale(tooltip, 1.1f, 0.3f))
        .Append(Tweens::Scale(tooltip, 1, 0.1f))
        .AppendInterval(1)
        .Append(Tweens::Scale(tooltip, 0, 0.2f))
        .OnComplete([tooltip] { tooltip->SetActive(false); });
}

}
