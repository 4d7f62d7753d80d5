/*
 * Builds the debug pages and their tabs, and decides when the menu shows and which page is in
 * front. Initialize stores the logger and the controller, then sorts the page types and turns them
 * into entries that pair a page with its tab. A tab's index is its entry's position in that list,
 * so clicks and the current selection both rest on entries staying in place. Opening filters the
 * tabs through the controller, selects one, and only then shows the content.
 */
#include "debug/menu/debug_menu_system.h"

#include "debug/menu/debug_menu_controller_interface.h"
#include "debug/menu/debug_menu_tab.h"
#include "debug/test_device/test_device.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "runtime/strings.h"
#include "runtime/type_name.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tumbletile
{
namespace
{

// Sorts by order, then by lower-case class name: order 0 "world" comes before order 5 "ads", which
// comes before order 5 "base".
std::pair<int, std::string> TabOrderOf(const DebugPageType& page)
{
    return {page.order, Strings::ToLower(TypeName(*page.type))};
}

bool IsTyping()
{
    return std::ranges::any_of(World::FindAll<Ui::TextInput>(), [](const auto& input) { return input->IsFocused(); });
}

}

void DebugMenuSystem::OnAwake()
{
    if (_wiring.closeButton)
        _wiring.closeButton->OnClick.Add(this, &DebugMenuSystem::CloseMenu);
    _wiring.tabsButton->OnClick.Add(this, &DebugMenuSystem::SwitchTabs);
    CloseTabs();
}

void DebugMenuSystem::Initialize(std::unique_ptr<IDebugMenuLoggerImpl> log, IDebugMenuController& controller)
{
    // Set before the pages are made, because CreatePage hands this logger to them.
    SetLoggerImpl(std::move(log));
    SetController(controller);
    if (_arePagesInstantiated)
        return;
    InstantiatePages();
    SelectFirstAvailableTab();
}

void DebugMenuSystem::InstantiatePages()
{
    // Each key once: a class's name is found by demangling it, which the sort would do twice for each comparison.
    std::vector<std::pair<std::pair<int, std::string>, DebugPageType>> keyed;
    for (const DebugPageType& pageType : _wiring.pageTypes)
        keyed.emplace_back(TabOrderOf(pageType), pageType);
    // The projection returns a reference, so comparing does not copy the name. Types with equal
    // keys keep their listed order.
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) -> const auto& { return entry.first; });
    _wiring.pageTypes.clear();
    for (const auto& [key, pageType] : keyed)
        _wiring.pageTypes.push_back(pageType);
    for (const DebugPageType& pageType : _wiring.pageTypes)
        CreatePage(pageType);
    _arePagesInstantiated = true;
}

Ref<DebugMenuPage> DebugMenuSystem::CreatePage(const DebugPageType& pageType, const PageCallback& onCreated)
{
    // External pages share one class and differ by title, so they skip the search that keeps other
    // classes to a single page.
    if (*pageType.type != typeid(ExternalPage))
        if (const auto existing = FindPage(*pageType.type))
            return existing;

    const Ref<DebugMenuPageContent> content = Instantiate(_wiring.pageTemplate, _wiring.pagesRoot);
    const Ref<DebugMenuPage> page = pageType.addTo(*content->Owner());
    // Runs before ShouldCreatePage and PageTitle are called, so an external page has been given
    // its title by then.
    if (onCreated)
        onCreated(*page);
    page->InjectDependencies(this, *content, _logger);
    if (!page->ShouldCreatePage())
    {
        // The page sits on the content's own object, so this removes both. No tab or entry has
        // been made yet.
        page->Owner()->Destroy();
        return {};
    }
    page->Owner()->SetName(page->PageTitle() + " debug page");
    AddTab(page, pageType.tabColor);
    return page;
}

Ref<ExternalPage> DebugMenuSystem::CreateExternalPage(const std::string& pageTitle)
{
    const auto enable = [&](DebugMenuPage& page) { static_cast<ExternalPage&>(page).Enable(pageTitle); };
    return CreatePage(DebugPageType::Of<ExternalPage>(), enable)->Owner()->Get<ExternalPage>();
}

Ref<DebugMenuPage> DebugMenuSystem::FindPage(const std::type_info& type) const
{
    for (const Entry& entry : _entries)
        if (const DebugMenuPage& page = *entry.page; typeid(page) == type)
            return entry.page;
    return {};
}

void DebugMenuSystem::AddTab(const Ref<DebugMenuPage>& page, std::optional<Color> tabColor)
{
    const Ref<DebugMenuTab> tab = Instantiate(_wiring.tabTemplate, _wiring.tabsRoot);
    const auto select = [this](int tabIndex) { OnTabSelected(tabIndex); };
    tab->Setup(page->PageTitle(), static_cast<int>(_entries.size()), page->IsAvailableInProduction(), select, tabColor);
    _entries.push_back({page, tab});
}

void DebugMenuSystem::OpenMenuWithProductionSecurity()
{
    if (!_controller)
        return;
    _controller->OnMenuOpenAttempt();
    // With a limit of 10, a disabled controller ignores calls 1 to 10 and the 11th goes on to
    // OpenMenu. The counter is not reset, so later calls go on too.
    if (!_controller->IsEnabled() && _openAttemptsCounter < ProductionBuildAttemptsCount)
    {
        ++_openAttemptsCounter;
        return;
    }
    Prefs::SetInt(TestDevice::DebugDisabledKey, 0);
    OpenMenu();
}

void DebugMenuSystem::OpenMenu()
{
    SetAvailableTabs(!_controller->IsEnabled());
    if (SelectFirstAvailableTab())
        _wiring.content->SetActive(true);
}

void DebugMenuSystem::CloseMenu()
{
    if (_controller)
        _wiring.content->SetActive(false);
}

void DebugMenuSystem::TriggerOpenMenu()
{
    // Runs each frame. The search through the text inputs comes last, so it happens only on a
    // frame where D goes down.
    if (!_controller || !Input::KeyDown(Key::D) || IsTyping())
        return;
    if (IsOpened())
        CloseMenu();
    else
        OpenMenu();
}

void DebugMenuSystem::SetAvailableTabs(bool onlyForProduction)
{
    for (const Entry& entry : _entries)
        entry.tab->Owner()->SetActive(!onlyForProduction || entry.tab->IsAvailableInProduction());
}

// Goes by the tabs' active state, which OpenMenu sets first. With tabs 1 and 3 active, selection 3
// is kept, while selection 0 moves to 1. An empty list returns before at() could throw.
bool DebugMenuSystem::SelectFirstAvailableTab()
{
    const auto isAvailable = [](const Entry& entry) { return entry.tab->Owner()->ActiveSelf(); };
    const auto first = std::ranges::find_if(_entries, isAvailable);
    if (first == _entries.end())
        return false;
    const bool keepsSelection = isAvailable(_entries.at(_currentSelectedPageIndex));
    OnTabSelected(keepsSelection ? _currentSelectedPageIndex : static_cast<int>(first - _entries.begin()));
    return true;
}

void DebugMenuSystem::OnTabSelected(int tabIndex)
{
    // The old page is hidden before the new one is shown, so choosing the current tab again, say 2
    // after 2, still ends with it visible and marked.
    const Entry previous = _entries.at(std::exchange(_currentSelectedPageIndex, tabIndex));
    previous.page->Owner()->SetActive(false);
    previous.tab->SetSelected(false);

    const Entry selected = _entries.at(tabIndex);
    selected.page->Owner()->SetActive(true);
    selected.tab->SetSelected(true);

    CloseTabs();
    _wiring.title->SetText(selected.page->PageTitle());
}

void DebugMenuSystem::SwitchTabs()
{
    _wiring.tabsContent->SetActive(!_wiring.tabsContent->ActiveSelf());
}

void DebugMenuSystem::CloseTabs()
{
    _wiring.tabsContent->SetActive(false);
}

}
