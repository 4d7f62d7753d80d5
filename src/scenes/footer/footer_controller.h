#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "scenes/interfaces/store_popup_handler.h"
#include "scenes/store/store_open_origin.h"

#include <array>

namespace Tumbletile
{

class CommunityViewController;
class LivesBankButton;
class LivesBankController;
class StorePopup;

namespace Ui
{
class Canvas;
class PageSnapper;
class Toggle;
}

/// The home screen's navigation bar and its four pages. Only the page in view is painted.
class FooterController final : public SingletonBehaviourWithGet<FooterController>, public IStorePopupHandler
{
public:
    enum Page
    {
        StorePage,
        LivesBankPage,
        HomePage,
        CommunityPage,
        PageCount,
    };

    struct Tab
    {
        Ref<Ui::Canvas> canvas;
        Ref<Ui::Toggle> toggle;
        Ref<SceneObject> selectedIcon;
    };

    struct Wiring
    {
        Ref<Ui::PageSnapper> scrollSnap;
        std::array<Tab, PageCount> tabs;

        /// An edition without the navigation has none of these.
        Ref<StorePopup> storePopup = {};
        Ref<LivesBankButton> livesButton = {};
        Ref<LivesBankController> livesBankController = {};
        Ref<CommunityViewController> communityView = {};
    };

    explicit FooterController(Wiring wiring) : _ui(std::move(wiring)) {}

    void Initialize(bool bottomNavigationEnabled);
    bool BottomNavigationEnabled() const { return _bottomNavigationEnabled; }

    /// Leaves only the home page.
    void HideFooter();

    /// A tab that is not `selected` only loses its icon.
    void GoToStore(bool selected, StoreOpenOrigin origin);
    void GoToLives(bool selected);
    void GoToHome(bool selected, std::function<void()> onComplete = {});
    void GoToCommunity(bool selected);

    void CloseStorePopup(std::function<void()> animateRewardsCallback) override;

private:
    void SetupFooter();
    void OnTabChanged(int page, bool selected);
    bool MarkTab(int page, bool selected);
    bool MayShow(int page) const;
    void OnStartChangingPage();
    void OnPageChanged(int page);
    void OnPageChangeEnded(int page);

    Wiring _ui;
    std::function<void()> _onPageChangedCallback;
    bool _bottomNavigationEnabled = false;
};

}
