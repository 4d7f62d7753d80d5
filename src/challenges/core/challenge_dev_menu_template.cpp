/*
 * Builds the frame of a debug menu: an open button, set in a grid by its row, and a titled page,
 * both wired for `ChallengeDevMenu`. Menus under one parent share a single `DevMenuTabs`.
 * `PlaceDevMenuTabs` has to run before the first frame on a screen, or the tabs are made under the
 * screen itself.
 */
#include "challenges/core/challenge_dev_menu_template.h"

#include "challenges/core/dev_menu_tabs.h"
#include "engine/scene/scene_object.h"
#include "kit/kit.h"
#include "kit/plain.h"

namespace Tumbletile
{

namespace
{

constexpr int TabsInAColumn = 8;

Ref<DevMenuTabs> TabsOf(Ui::Node screen, Vector2 unfoldAt)
{
    const auto place = screen.Object()->Get<DevMenuTabsPlace>();
    const Ui::Node parent = place ? Ui::Node(place->Place()) : screen;
    // A later menu finds the holder that the first one made here, so only the first menu's
    // `unfoldAt` has an effect.
    for (const auto& child : parent.Object()->Children())
    {
        if (const auto tabs = child->Get<DevMenuTabs>())
            return tabs;
    }
    const auto holder = parent.Child("DevMenuTabs").IgnoreLayout();
    const auto toggle = Kit::Plain::Button(holder, "DevTabs", "DEV");
    toggle.Size(150, 70).At(Ui::Anchor::TopRight, unfoldAt).Hidden();
    return holder.Add<DevMenuTabs>({.toggle = toggle, .face = toggle});
}

}

void PlaceDevMenuTabs(Ui::Node screen, Ui::Node place)
{
    screen.Add<DevMenuTabsPlace>(place.Object());
}

DevMenuParts DevMenuFrame(Ui::Node parent, std::string name, const std::string& title, const DevMenuTab& tab)
{
    const auto root = parent.Child(std::move(name)).IgnoreLayout();
    const auto open = Kit::Plain::Button(root, "OpenDevMenu", tab.caption);
    // Eight to a column, so that the last ones stay on the screen.
    const auto column = static_cast<float>(tab.row / TabsInAColumn);
    // Row 10 falls in column 1, row 2, and so lies at x = -200, y = -380.
    const auto row = static_cast<float>(tab.row % TabsInAColumn);
    open.Size(190, 80).At(Ui::Anchor::Right, {-200 * column, -200 - 90 * row});
    TabsOf(parent, tab.unfoldAt)->Add(open);
    // The page's root serves as both the group that fades and the body that slides.
    const auto page = Kit::Plain::Page(root, "DevMenuBody", title);
    return {
        .root = root,
        .body = page.body,
        .wiring = {.canvasGroup = page.root,
                   .openDevMenuButton = open,
                   .closeDevMenuButton = page.close,
                   .devMenu = page.root},
    };
}

}
