/*
 * Lays out the menu as a tree of UI nodes and hands the parts to a DebugMenuSystem. The canvas
 * holds the content, which starts hidden, and in it lie the header, the pages and the tab list.
 * The list and the page area start empty: the menu runs BuildTab and BuildPage later, as it
 * creates its pages.
 */
#include "debug/menu/debug_menu_template.h"

#include "debug/debug_canvas_order.h"
#include "debug/menu/debug_menu_contents_resizer.h"
#include "debug/menu/debug_menu_tab.h"
#include "debug/menu/debug_swipe_provider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "kit/kit.h"

namespace Tumbletile
{
namespace
{

namespace Plain = Kit::Plain;
using Ui::Insets;

// Serves as the header's height and as the top inset of the pages and the tab list. They must
// agree, or these would overlap the header or leave a gap.
constexpr float HeaderHeight = 108;
constexpr float Gap = 12;
constexpr float Margin = 20;
// Three tabs of height 84 take 20 + 3 * 84 + 2 * 12 + 20 = 316.
constexpr Ui::LineOptions Rows = {.spacing = Gap, .padding = Insets::All(Margin), .align = Ui::Anchor::Top};

Ref<DebugMenuTab> BuildTab(Ui::Node parent)
{
    const Ui::Node tab = parent.Image(Kit::Frames::Rounded(12), Plain::Ink).Height(84);
    const Ui::Node mark = tab.Icon(Kit::Frames::Rounded(12)).Tint(Plain::Accent);
    const Ui::Node text = Kit::Label(
        tab, {}, {.size = 36, .color = Plain::Ground, .outline = {}, .align = TextAlign::Left, .wrap = false});
    const auto toggle = tab.Add<Ui::Toggle>();
    toggle->SetTargetGraphic(tab);
    toggle->SetCheckmark(mark);
    return tab.Add<DebugMenuTab>({.toggle = toggle, .text = text.Fill(Insets::Symmetric(Margin, 0))});
}

Ref<DebugMenuPageContent> BuildPage(Ui::Node parent)
{
    // Hidden, since selecting a tab shows its own page and hides only the previous one. Pages that
    // began visible would stay so.
    const Ui::Node page = parent.Child("Page").Hidden();
    return page.Add<DebugMenuPageContent>(page.ScrollColumn(Rows).content.Object());
}

Ui::Node HeaderButton(Ui::Node header, const std::string& name, const std::string& text, Tone tone)
{
    return Plain::Button(header.Column().Width(220), name, text, tone);
}

}

Ref<DebugMenuSystem> BuildDebugMenu(std::vector<DebugPageType> pageTypes)
{
    const Ui::Node canvas = Kit::Canvas("DebugMenuSystem", Kit::Layer::SystemDialogs, {}, DebugCanvasOrder::Menu);
    const Ui::Node content = canvas.Block(Plain::Ground).Named("DebugMenu").Hidden().With<DebugSwipeProvider>();
    const Ui::Node area = content.Child("Area").With<DebugMenuContentsResizer>(canvas.Get<Ui::Canvas>());

    const Ui::Node pages = area.Child("Pages").Fill({.top = HeaderHeight});
    const Ui::Node tabs = area.Block(Color::Black().WithAlpha(0.6f)).Named("TabList").Fill({.top = HeaderHeight});
    const Ui::Node drawer = tabs.Block(Plain::Surface).Dock(Ui::Edge::Left, 620);

    const Ui::Node header = area.Block(Plain::Surface).Named("Header").Dock(Ui::Edge::Top, HeaderHeight);
    header.AsRow({.spacing = Gap, .padding = Insets::Symmetric(Margin, 0)});
    const Ui::Node tabsButton = HeaderButton(header, "DebugTabs", "Pages", Tone::Calm);
    const Ui::Node title = Kit::Label(header, {}, {.size = 46, .color = Plain::Ink, .outline = {}, .wrap = false});

    // Sits on the canvas rather than on the content, so closing the menu does not deactivate the
    // object that listens for the D key.
    const auto menu = canvas.Add<DebugMenuSystem>({
        .canvasScaler = canvas,
        .content = content,
        .title = title.Named("DebugTitle").Grow(),
        .tabsButton = tabsButton,
        .closeButton = HeaderButton(header, "DebugClose", "Close", Tone::Danger),
        .controlTemplates = PlainControlTemplates(),
        .tabTemplate = BuildTab,
        .tabsRoot = drawer.ScrollColumn(Rows).content,
        .pageTemplate = BuildPage,
        .pagesRoot = pages,
        .tabsContent = tabs,
        .pageTypes = std::move(pageTypes),
    });
    menu->SetDontDestroyOnSceneLoad(true);
    return menu;
}

}
