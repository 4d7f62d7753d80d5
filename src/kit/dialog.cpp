/*
 * Builds two full-screen shells, a dialog over a dimmed screen and a page with a header, from a
 * backdrop that fills the root and contents laid out in the safe area. Callers put their content
 * into the returned body. A dialog's scaler works on the stack inside the window, which leaves the
 * window's own transform to other animations.
 */
#include "kit/dialog.h"

#include "engine/scene/time.h"
#include "engine/tween/ease.h"
#include "kit/canvases.h"
#include "kit/frames.h"
#include "kit/panels.h"

#include <algorithm>

namespace Tumbletile::Kit
{
namespace
{

namespace Anchor = Ui::Anchor;

/// How far the title stands out above the card.
constexpr float TitleRise = 72;

/// Scales a dialog down until it fits its parent, and pops it in whenever it is shown.
class DialogScaler final : public Ui::Element
{
public:
    explicit DialogScaler(bool popsIn) : _popsIn(popsIn) {}

    void OnEnable() override
    {
        _age = _popsIn ? 0 : PopSeconds;
        Transform().OnResized.Add(this, &DialogScaler::Rescale);
        Rescale();
    }

    void OnDisable() override { Transform().OnResized.Remove(this, &DialogScaler::Rescale); }

    // Goes on after the pop too: the resize event is the dialog's own, so a change of the parent's
    // height is picked up here.
    void OnLateUpdate() override
    {
        _age = std::min(_age + Time::UnscaledDelta(), PopSeconds);
        Rescale();
    }

private:
    static constexpr float PopSeconds = 0.22f;
    static constexpr float PopFrom = 0.88f;
    static constexpr float Margin = 60;

    // With a parent of 1500 and a dialog of 1800, the room is 1440 and the fit 0.8, so the pop
    // starts at 0.8 * 0.88 = 0.704, passes 0.8 a little and settles there. A parent with no room
    // gives a fit of 1.
    void Rescale()
    {
        const float room = Transform().ParentRect()->Height() - Margin;
        const float fit = room > 0 && Transform().Height() > room ? room / Transform().Height() : 1;
        const float scale = fit * (PopFrom + (1 - PopFrom) * Eased(Ease::OutBack, _age / PopSeconds));
        if (Owner()->LocalScale().x != scale)
            Owner()->SetLocalScale(scale);
    }

    bool _popsIn;
    float _age = 0;
};

}

DialogParts Dialog(Ui::Node parent, std::string name, const Text& title, const DialogOptions& options)
{
    DialogParts dialog{.root = parent.Child(std::move(name))};
    dialog.dim = options.dim ? Dim(dialog.root) : Blocker(dialog.root);

    dialog.window = SafeArea(dialog.root).Child("Window");
    // The padding counts the title's rise into the height that the scaler measures; the banner
    // ignores the layout and would add nothing.
    const Ui::Node stack = dialog.window.Column({.padding = {.top = TitleRise}});
    stack.Width(options.width).At(Anchor::Center).With<DialogScaler>(options.popIn);
    dialog.card = Card(stack);
    dialog.body = dialog.card.Column({.spacing = 36, .padding = {.top = title.IsEmpty() ? 0.0f : 68.0f}}).Named("Body");
    dialog.footer = stack.Column({.spacing = 24}).Named("Footer");

    const LabelledParts banner = Banner(dialog.card, title, options.tone, {options.width - 240, 164});
    banner.IgnoreLayout().At(Anchor::Top, {0, TitleRise}).Active(!title.IsEmpty());
    dialog.title = banner.label.Named("Title");
    if (options.closable)
        dialog.close = CloseButton(dialog.card).IgnoreLayout().CenterAt(Anchor::TopRight, {-38, -34});
    return dialog;
}

PageParts Page(Ui::Node parent, std::string name, const Text& title, const PageOptions& options)
{
    constexpr float HeaderHeight = 176;
    constexpr float NotchRoom = 200;

    PageParts page{.root = parent.Child(std::move(name))};
    page.background = Background(page.root, options.background);
    const Ui::Node safe = SafeArea(page.root);
    // Made before the header, so that the header's shadow falls over it.
    page.body = safe.Child("Body").Fill({.top = HeaderHeight});
    page.header = safe.Child("Header").Dock(Ui::Edge::Top, HeaderHeight);
    // Paints from 198 units above the header to 2 below its top edge, in the colour the band
    // starts with, so the area round a notch matches. The overlap of 2 hides the seam.
    page.header.Block(ShadesOf(options.tone).top).Dock(Ui::Edge::Top, NotchRoom, {.top = 2 - NotchRoom});
    page.header.Image(Frames::Band(options.tone)).Fill({.bottom = -16});
    page.title = Title(page.header, title, options.tone).Named("Title").Fill({.left = 170, .right = 170, .bottom = 12});
    if (options.closable)
        page.close = CloseButton(page.header).At(Anchor::Right, {-28, 0});
    return page;
}

}
