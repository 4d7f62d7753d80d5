#pragma once

#include "debug/menu/debug_menu_logger.h"
#include "debug/menu/debug_page_type.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace Tumbletile
{

class DebugMenuTab;
class IDebugMenuController;

namespace Ui
{
class CanvasScaler;
}

/// The testers' full-screen menu, with a tab for each page. The D key opens and closes it. Its controller decides
/// whether all pages show, or only those that are available in production.
class DebugMenuSystem final : public Singletons::SingletonBehaviour<DebugMenuSystem>
{
public:
    /// How many guarded attempts are ignored on a device that is not a test device.
    static constexpr int ProductionBuildAttemptsCount = 10;

    using PageCallback = std::function<void(DebugMenuPage&)>;

    struct Wiring
    {
        Ref<Ui::CanvasScaler> canvasScaler;
        /// All that shows of the menu.
        Ref<SceneObject> content;
        Ref<Ui::Label> title;
        Ref<Ui::Button> tabsButton;
        Ref<Ui::Button> closeButton = {};
        ControlTemplates controlTemplates;
        Template<DebugMenuTab> tabTemplate;
        Ref<SceneObject> tabsRoot;
        /// Builds an inactive page.
        Template<DebugMenuPageContent> pageTemplate;
        Ref<SceneObject> pagesRoot;
        /// The panel that holds the tabs.
        Ref<SceneObject> tabsContent;
        std::vector<DebugPageType> pageTypes;
    };

    explicit DebugMenuSystem(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The first call also creates the pages. The controller must outlive the menu.
    void Initialize(std::unique_ptr<IDebugMenuLoggerImpl> log, IDebugMenuController& controller);
    void SetLoggerImpl(std::unique_ptr<IDebugMenuLoggerImpl> log) { _logger.SetLogger(std::move(log)); }
    IDebugMenuController* Controller() const { return _controller; }
    void SetController(IDebugMenuController& controller) { _controller = &controller; }

    /// Gives the existing page of that class if there is one, and nothing if the page declines to be created.
    Ref<DebugMenuPage> CreatePage(const DebugPageType& pageType, const PageCallback& onCreated = {});
    Ref<ExternalPage> CreateExternalPage(const std::string& pageTitle);

    template <class T>
    const Template<T>& GetControl() const
    {
        return std::get<Template<T>>(_wiring.controlTemplates);
    }

    bool IsOpened() const { return _wiring.content->ActiveSelf(); }
    /// Opens at once on a test device, and elsewhere after `ProductionBuildAttemptsCount` ignored calls.
    void OpenMenuWithProductionSecurity();
    void CloseMenu();

    const Ref<Ui::CanvasScaler>& CanvasScaler() const { return _wiring.canvasScaler; }
    const Ref<SceneObject>& PagesRootObject() const { return _wiring.pagesRoot; }
    const Ref<SceneObject>& TabsRootObject() const { return _wiring.tabsRoot; }

    void OnUpdate() override { TriggerOpenMenu(); }

protected:
    void OnAwake() override;

private:
    struct Entry
    {
        Ref<DebugMenuPage> page;
        Ref<DebugMenuTab> tab;
    };

    void InstantiatePages();
    Ref<DebugMenuPage> FindPage(const std::type_info& type) const;
    void AddTab(const Ref<DebugMenuPage>& page, std::optional<Color> tabColor);
    void OpenMenu();
    void TriggerOpenMenu();
    void SetAvailableTabs(bool onlyForProduction);
    /// Prefers the selected tab. False when none is available.
    bool SelectFirstAvailableTab();
    void OnTabSelected(int tabIndex);
    void SwitchTabs();
    void CloseTabs();

    Wiring _wiring;
    std::vector<Entry> _entries;
    DebugMenuLogger _logger;
    IDebugMenuController* _controller = nullptr;
    int _currentSelectedPageIndex = 0;
    int _openAttemptsCounter = 0;
    bool _arePagesInstantiated = false;
};

}
