/*
 * Fills three pages of the debug menu from live modules: the watchdog, the VIP module and the
 * purchase statistics. On the VIP and statistics pages, a row given a lambda looks its module up
 * again when the lambda runs. The watchdog page builds once and then only refreshes its buttons;
 * the VIP page builds when it is enabled with the module ready, and can be cleared and built
 * again.
 */
#include "debug/pages/service_state_debug_pages.h"

#include "app_core/watchdog/anr_watch_cat_controller.h"
#include "debug/controls/button_controls.h"
#include "debug/menu/debug_menu_system.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "foundation/threading/thread_manager.h"
#include "foundation/utilities/color_utilities.h"
#include "foundation/utilities/ui_utilities.h"
#include "store/market/market.h"
#include "store/market/market_manager.h"
#include "store/statistics/statistics.h"
#include "store/vip/vip.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

using namespace ColorUtilities;

/// Posted to the main thread's queue, so that it goes on while the page is hidden.
Task<> TestAnrAfter(double seconds)
{
    co_await DelayRealtime(seconds);
    AnrWatchCatController::Instance().TestAnr();
}

void StartTestAnr(double seconds)
{
    // The seconds travel as a by-value argument, so the coroutine keeps its own copy across the
    // wait and does not depend on the lambda.
    ThreadManager::Instance().RunRoutineOnMainThread([seconds] { return TestAnrAfter(seconds); });
}

}

void AnrWatchCatDebugPage::OnStart()
{
    // As it was when the page was built.
    const std::string isRunning = AnrWatchCatController::Instance().IsRunning() ? "True" : "False";
    AddText("Is the WatchCat currently running?", [isRunning] { return isRunning; });
    _buttons.reserve(2);
    _buttons.push_back(AddButton("Crash instantly", [] { StartTestAnr(0); }, "TestAnr"));
    _buttons.push_back(AddButton("Crash after 5 seconds", [] { StartTestAnr(5); }, "TestAnrAfter5Seconds"));
    UpdateButtons();
}

// The buttons can be pressed only while the watchdog runs. This is called at the end of OnStart
// and at every OnEnable; before the buttons exist the loop has nothing to do.
void AnrWatchCatDebugPage::UpdateButtons()
{
    const bool running = AnrWatchCatController::Instance().IsRunning();
    for (const Ref<ButtonControl>& button : _buttons)
        button->Button()->SetInteractable(running);
}

void VipStatusDebugMenu::OnEnable()
{
    // A page enabled before the module is ready stays empty, and the next enabling tries again.
    const Ref<Vip> vip = Vip::UnsafeInstance();
    if (vip && vip->Status() == ModuleStatus::Ready && !created)
        Build();
}

void VipStatusDebugMenu::Build()
{
    created = true;
    AddButton("Rebuild Page", [this] { Rebuild(); }, "RebuildPage");
    AddButton(
        "Open Vip Promo Popup",
        [this] {
            MenuSystem()->CloseMenu();
            if (const Ref<Vip> vip = Vip::UnsafeInstance())
                vip->ShowPromoView();
        },
        "ShowPromoView");
    AddText("Number of Available Subscriptions", [] {
        const Ref<Vip> vip = Vip::UnsafeInstance();
        return vip ? ToText(vip->GetAllSubscriptions().size()) : std::string();
    });
    AddText("Daily Bonus Items:", "");
    AddText("Subscriptions:", "");
    for (const Subscription& subscription : Vip::UnsafeInstance()->GetAllSubscriptions())
    {
        // The button's lambda owns this copy, so it does not rely on the list being walked.
        const std::string id = subscription.subscriptionId;
        AddButton(
            // Bold rather than in pure blue, which does not read on a blue button.
            "Buy " + UiUtilities::Bold(id),
            [id] {
                if (const Ref<MarketManager> market = MarketManager::Instance())
                    market->Market()->PurchaseProduct(id);
            },
            "PurchaseProduct");
        // A configuration that replaces this one leaves the record behind, until the page is rebuilt.
        AddText("", [subscription] {
            const Ref<Vip> vip = Vip::UnsafeInstance();
            // Both the id and the no-ads flag must match: a record kept with noAds true turns
            // inactive if the new list has the same id with noAds false.
            const bool listed =
                vip && std::ranges::any_of(vip->GetAllSubscriptions(), [&](const Subscription& other) {
                    return other.subscriptionId == subscription.subscriptionId && other.noAds == subscription.noAds;
                });
            return listed ? ToGreen("Active") : ToRed("Inactive");
        });
    }
}

void VipStatusDebugMenu::Rebuild()
{
    ClearPage();
    // Build sets the flag again, so a later OnEnable does not add the rows twice.
    created = false;
    Build();
}

void StatisticsDebugMenu::OnStart()
{
    AddLongText("", [] {
        return ToGray(UiUtilities::Bold("Market Data:") + "\n" + Statistics::Instance().MarketStatistics().DumpData() +
                      "\n");
    });
    AddButton(
        "Clear AdsStatistics data", [] { Statistics::Instance().MarketStatistics().GetDataHandler().RemoveData(); },
        "ClearData");
}

}
