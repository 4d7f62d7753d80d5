#include "challenges/core/challenge_dev_menu_template.h"

#include "kit/kit.h"
#include "kit/plain.h"

namespace Tumbletile
{

namespace
{

constexpr int TabsInAColumn = 8;

}

DevMenuParts DevMenuFrame(Ui::Node parent, std::string name, const std::string& title, const DevMenuTab& tab)
{
    const auto root = parent.Child(std::move(name)).IgnoreLayout();
    const auto open = Kit::Plain::Button(root, "OpenDevMenu", tab.caption);
    // Eight to a column, so that the last ones stay on the screen.
    const auto column = static_cast<float>(tab.row / TabsInAColumn);
    const auto row = static_cast<float>(tab.row % TabsInAColumn);
    open.Size(190, 80).At(Ui::Anchor::Right, {-200 * column, -200 - 90 * row});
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
