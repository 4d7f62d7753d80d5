#include "debug/floating/debug_floating_page_template.h"

#include "debug/debug_canvas_order.h"
#include "kit/kit.h"
#include "ui_toolkit/helpers/draggable_button.h"

namespace Tumbletile
{

FloatingPageParts BuildFloatingPageParts(const std::string& caption, Vector2 position)
{
    // Less than half of the canvas plus half of the button, so that the panel fits from wherever it opens.
    constexpr float PanelWidth = 600;
    constexpr float ButtonWidth = 160;

    const Ui::Node root =
        Kit::Canvas(caption + " floating page", Kit::Layer::SystemDialogs, {}, DebugCanvasOrder::FloatingPages);
    const Ui::Node handle = root.Column().Named("Handle").Width(ButtonWidth).At(Ui::Anchor::Center, position);
    const Ui::Node button = Kit::Plain::Button(handle, caption, caption, Tone::Event);

    const Ui::Node lowerEdge = handle.Child("LowerEdge").IgnoreLayout().Dock(Ui::Edge::Bottom, 0);
    const Ui::Node frame = lowerEdge.Image(Kit::Frames::Rounded(12), Kit::Plain::Ground).Named("Panel");
    frame.Width(PanelWidth).At(Ui::Anchor::TopLeft).AsColumn({.padding = Ui::Insets::All(20)});
    // The page keeps the list's height to the room below its button, and the rest scrolls.
    const Ui::Scroller list = frame.ScrollColumn({.spacing = 12});

    return {
        .root = root,
        .frame = frame,
        .panel = list.content,
        .wiring =
            {
                .content = frame,
                .list = list.view,
                .openCloseButton = handle.Add<DraggableButton>(button.Get<Ui::Button>(), false),
            },
    };
}

Vector2 FloatingPageButtonPlace(int index)
{
    // Two by two between the left column of challenge buttons and the middle, under the weekly banner and above the
    // tiles of the home screen. On the pages of the footer that leaves the buttons of the lists' rows, at their right,
    // uncovered too.
    constexpr Vector2 First = {-270, 500};
    constexpr Vector2 Step = {180, -100};
    return {First.x + Step.x * static_cast<float>(index % 2), First.y + Step.y * static_cast<float>(index / 2)};
}

}
