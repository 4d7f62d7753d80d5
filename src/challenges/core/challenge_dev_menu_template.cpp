#include "challenges/core/challenge_dev_menu_template.h"

#include "kit/kit.h"
#include "kit/plain.h"

namespace Tumbletile
{

DevMenuParts DevMenuFrame(Ui::Node parent, std::string name, const std::string& title, const DevMenuTab& tab)
{
    const auto root = parent.Child(std::move(name)).IgnoreLayout();
    const auto open = Kit::Plain::Button(root, "OpenDevMenu", tab.caption);
    open.Size(190, 80).At(Ui::Anchor::Right, {0, -200 - 90 * static_cast<float>(tab.row)});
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
