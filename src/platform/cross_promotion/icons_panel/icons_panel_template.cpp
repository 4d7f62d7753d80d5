/*
 * Builds the more-games row as a tree of nodes and adds the components that run it. The factory
 * comes first because the animations and the initializer both take it, and the panel comes last
 * because it takes those two. No game buttons are made here: the factory gets the function that
 * builds one.
 */
#include "platform/cross_promotion/icons_panel/icons_panel_template.h"

#include "kit/kit.h"

namespace Tumbletile
{

namespace
{

Ref<UiMoreGamesAppIconButton> BuildIconButton(Ui::Node parent)
{
    const auto button = Kit::BareButton(parent, "MoreGamesApp", {200, 220});
    const Ui::Node holder = button.face.Child("GameIcon");
    // A negative fill reaches outward: the glow extends 20 units past the holder, while the icon
    // stays 10 units inside it.
    const Ui::Node shadow = Kit::Icon(holder, "effects/glow").Fill(-20).Tint(Kit::Palette::FaintInk);
    return button.Add<UiMoreGamesAppIconButton>({
        .button = button,
        .gameIconParent = holder,
        .icon = Kit::Icon(holder, "icons/gift").Fill(10),
        .shadow = shadow,
        .appName = Kit::Label(button.face, "", {.outline = {}, .wrap = false}).Dock(Ui::Edge::Bottom, 40),
        .minMaxFontSize = {14, 20},
    });
}

}

Ref<UiMoreGamesIconsPanel> BuildMoreGamesIconsPanel(Ui::Node parent,
                                                    UiMoreGamesAppIconButton::ClickOperationType operation)
{
    const Ui::Node root = parent.Child("MoreGamesIconsPanel").Size(900, 250).At(Ui::Anchor::Center);
    const Ui::Node content = root.Image(Kit::Frames::Well());
    const Ui::Scroller row = content.ScrollRow();

    const auto factory = root.Add<UiMoreGamesIconsPanelFactory>({
        .templateIconButton = BuildIconButton,
        .scrollView = row.view,
        .fontColor = Kit::Palette::Ink,
    });
    const auto animations = root.Add<UiMoreGamesIconsPanelAnimations>({
        .factory = factory,
        .content = content,
        .scrollView = row.view,
        .toggleInteractionImages = {content},
    });
    // Panel and initializer must share this node, since the initializer looks for the panel on its
    // own owner.
    return root.Add<UiMoreGamesIconsPanel>({
        .animations = animations,
        .initializer =
            root.Add<UiMoreGamesIconsPanelInitializer>({.factory = factory, .defaultOperationType = operation}),
    });
}

}
