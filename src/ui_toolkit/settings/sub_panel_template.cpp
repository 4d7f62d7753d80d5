/*
 * Builds a sub-panel's frame with its swipe animations, and replaces `inner` with the content of a
 * scrolling column, so that callers add their rows straight to the list.
 */
#include "ui_toolkit/settings/sub_panel_template.h"

#include "kit/palette.h"

namespace Tumbletile
{

ModalFrame BuildSubPanelFrame(Ui::Node parent, std::string name)
{
    ModalFrame frame = BuildModalFrame(parent, std::move(name), false);
    frame.setup.settings.showTransitionAnimation = TransitionAnimation::SwipeLeft;
    frame.setup.settings.hideTransitionAnimation = TransitionAnimation::SwipeRight;
    frame.inner = frame.inner.Block(Kit::Palette::Well).ScrollColumn({.align = Ui::Anchor::Top}).content;
    return frame;
}

}
