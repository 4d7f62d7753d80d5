/*
 * Keeps the footer's tabs and the scrolled pages in step. A tap reaches OnTabChanged, which picks
 * the method for that page; it marks the tab, refreshes views and scrolls. A swipe comes from the
 * snapper and switches the tab's toggle, so it takes the same path. While pages move, the canvases
 * of all permitted pages are on, and once they rest only the current one stays on.
 */
#include "scenes/footer/footer_controller.h"

#include "engine/ui/canvas.h"
#include "engine/ui/page_snapper.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "metagame/community/community_view_controller.h"
#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/lives_bank/lives_bank_button.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "scenes/store/store_popup.h"

namespace Tumbletile
{

void FooterController::Initialize(bool bottomNavigationEnabled)
{
    _bottomNavigationEnabled = bottomNavigationEnabled;
    if (!bottomNavigationEnabled)
        return HideFooter();
    _ui.storePopup->Initialize(this);
    SetupFooter();
}

void FooterController::HideFooter()
{
    // Leaves only the home page's canvas enabled. With horizontal scrolling off as well, the
    // player cannot swipe away from it.
    OnPageChangeEnded(HomePage);
    _ui.scrollSnap->Owner()->Get<Ui::ScrollView>()->SetHorizontal(false);
    Owner()->SetActive(false);
}

void FooterController::SetupFooter()
{
    for (int page = 0; page < PageCount; ++page)
        _ui.tabs.at(page).toggle->OnValueChanged.Add(this, [this, page](bool isOn) { OnTabChanged(page, isOn); });
    // Comes before the snapper's events are connected, so what it raises during this call does not
    // reach the handlers. The end of the page change is therefore reported by hand on the next
    // line.
    GoToHome(true);
    OnPageChangeEnded(HomePage);

    _ui.scrollSnap->OnPageChangeStart.Add(this, &FooterController::OnStartChangingPage);
    _ui.scrollSnap->OnPageChanged.Add(this, &FooterController::OnPageChanged);
    _ui.scrollSnap->OnPageChangeEnd.Add(this, &FooterController::OnPageChangeEnded);
}

void FooterController::OnTabChanged(int page, bool selected)
{
    switch (page)
    {
    case StorePage:
        return GoToStore(selected, StoreOpenOrigin::Menu);
    case LivesBankPage:
        return GoToLives(selected);
    case HomePage:
        return GoToHome(selected);
    default:
        return GoToCommunity(selected);
    }
}

void FooterController::GoToStore(bool selected, StoreOpenOrigin origin)
{
    // A tab that is being left only loses its icon; the scrolling belongs to the tab that was
    // chosen. The other GoTo methods begin the same way.
    if (!MarkTab(StorePage, selected))
        return;
    _ui.storePopup->SetupView(origin, false, false);
    _ui.scrollSnap->GoToPage(StorePage);
}

void FooterController::GoToLives(bool selected)
{
    if (!MarkTab(LivesBankPage, selected))
        return;
    _ui.livesBankController->UpdateView();
    _ui.scrollSnap->GoToPage(LivesBankPage);
    _ui.livesButton->OnToggle();
}

void FooterController::GoToHome(bool selected, std::function<void()> onComplete)
{
    if (!MarkTab(HomePage, selected))
        return;
    // Stored before the scrolling starts, so it is in place even if the change ends at once. A
    // call without a callback leaves one that is still waiting untouched.
    if (onComplete)
        _onPageChangedCallback = std::move(onComplete);
    _ui.scrollSnap->GoToPage(HomePage);
    _ui.communityView->RefreshView();
    _ui.livesBankController->UpdateView();
}

void FooterController::GoToCommunity(bool selected)
{
    if (!MarkTab(CommunityPage, selected))
        return;
    _ui.scrollSnap->GoToPage(CommunityPage);
    _ui.communityView->RefreshView();
}

void FooterController::CloseStorePopup(std::function<void()> animateRewardsCallback)
{
    // The callback waits until the home page has come to rest, so the rewards are not animated
    // over a moving page.
    GoToHome(true, std::move(animateRewardsCallback));
}

bool FooterController::MarkTab(int page, bool selected)
{
    // All icons are cleared first, so that only the chosen tab's is lit. The toggle is set without
    // notice, because a notice would call the same GoTo method again.
    if (selected)
    {
        for (const Tab& tab : _ui.tabs)
            tab.selectedIcon->SetActive(false);
        _ui.tabs.at(page).toggle->SetIsOnWithoutNotify(true);
    }
    _ui.tabs.at(page).selectedIcon->SetActive(selected);
    return selected;
}

bool FooterController::MayShow(int page) const
{
    // Only the community page depends on a level; the other pages may show at any time.
    return page != CommunityPage ||
           DataManager::Get()->GlobalLevelIndex() >= GameConfiguration::Get().communityUnlockLevel;
}

void FooterController::OnStartChangingPage()
{
    // Neighbouring pages come into view during the movement, so their canvases must be on before
    // it. A community page that is still locked stays off.
    for (int page = 0; page < PageCount; ++page)
        _ui.tabs.at(page).canvas->SetEnabled(MayShow(page));
}

void FooterController::OnPageChanged(int page)
{
    // A swipe does what a tap on the tab would.
    _ui.tabs.at(page).toggle->SetIsOn(true);
}

void FooterController::OnPageChangeEnded(int page)
{
    // Switches off the canvases of the pages that are out of view.
    for (int other = 0; other < PageCount; ++other)
        _ui.tabs.at(other).canvas->SetEnabled(other == page && MayShow(page));
    // The field is emptied before the call, so the callback runs once and may itself store a new
    // one through GoToHome.
    if (const auto callback = std::exchange(_onPageChangedCallback, {}))
        callback();
}

}
