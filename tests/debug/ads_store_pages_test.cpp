/*
 * Opens the debug menu's pages for ads, paid events, the store and purchases in the running game
 * and compares their texts and buttons with the modules behind them. The device file, the remote
 * configuration and the edition are set before the launch, and the tests then open a page by its
 * tab. The fixture reads a page as a list of row texts from the top, which allows whole listings
 * to be compared. Where a value changes behind a page, the tests let a little more than a second
 * pass before reading its rows. Two short tests at the start check the text helpers without
 * launching the game.
 */
#include "ads/ads.h"
#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/revenue/paid_events_aggregator_debug_menu.h"
#include "ads/units/timer_debugger.h"
#include "app_core/data/inventory.h"
#include "app_core/events/event_manager.h"
#include "debug/menu/debug_menu_system.h"
#include "debug/pages/ads_debug_page.h"
#include "debug/pages/iap_debug_menu.h"
#include "debug/pages/store_debug_menu.h"
#include "drive/looks.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "runtime/strings.h"
#include "store/market/market_manager.h"
#include "store/statistics/statistics.h"
#include "support/game_test.h"

namespace Tumbletile
{
namespace
{

TEST(AdsDebugPageCommonsTest, ListsTheBansOfAKindInTheirOrder)
{
    const AdsDebugPageCommons commons;
    EXPECT_EQ(commons.GetAdBans(ZQAdType::Banner), "<b>Banner bans:</b>\nNo bans added");

    // Two bans with the same reason are two bans.
    const AdVisibilityBan first("Shop open"), second("Shop open");
    // Bans are told apart by the object and not by the reason. Removing the first leaves one of
    // two equal lines, while a comparison of reasons could have taken both.
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, first);
    AdVisibilityBanManager::AddBan(ZQAdType::MediumRect, second);
    EXPECT_EQ(commons.GetAdBans(ZQAdType::MediumRect), "<b>MediumRect bans:</b>\nBan: Shop open\nBan: Shop open");
    AdVisibilityBanManager::RemoveBan(ZQAdType::MediumRect, first);
    EXPECT_EQ(commons.GetAdBans(ZQAdType::MediumRect), "<b>MediumRect bans:</b>\nBan: Shop open");
    // The bans are kept by kind, so those of the rectangle have left the banner's list empty.
    EXPECT_EQ(commons.GetAdBans(ZQAdType::Banner), "<b>Banner bans:</b>\nNo bans added");
}

TEST(AdsDebugPageCommonsTest, SaysWhichIdsAreMissing)
{
    // An empty id and a null one both mean that nothing is requested for the type, and the page
    // says so instead of showing a blank.
    EXPECT_EQ(AAdsDebugPageData::GetAmazonAdUnitIdInfo(""),
              "<b>Amazon Ad Unit ID:</b> Requests disabled for this type");
    EXPECT_EQ(AAdsDebugPageData::GetAmazonAdUnitIdInfo("bidder-mrec"), "<b>Amazon Ad Unit ID:</b> bidder-mrec");
    EXPECT_EQ(AAdsDebugPageData::GetFastAdUnitIdInfo(nullptr),
              "<b>Fast Ad Unit ID:</b> Requests disabled for this type");
}

// Common steps for the tests that need the whole game: launching as a test device, moving between
// pages and reading rows. The lookups by page type expect that page to exist, as they dereference
// what they find.
class AdsStorePagesTest : public GameTest
{
protected:
    void LaunchOnTestDevice(GameConfig config = GameConfig::Ad)
    {
        // All of this comes before the launch: the device file, the edition and the stored value
        // are there when the game starts.
        DataFolder::Write("device.json", R"({"test_device": true})");
        Options().launch.config = config;
        OpenData();
        Prefs::SetInt("game-data", 21);
        LaunchGame();
        GoHome();
    }

    void OpenPage(const std::string& title)
    {
        // The key opens a closed menu and closes an open one, so this must be called with the menu
        // closed. ReturnTo takes care of that.
        PressKey(Key::D);
        Tap("DebugTabs");
        ScrollTo(*this, title + " tab");
        Tap(title + " tab");
    }

    void ScrollAndTap(const std::string& caption)
    {
        ScrollTo(*this, caption);
        Tap(caption);
    }

    /// The texts of the page's rows, from the top, tags and line ends left out.
    template <class Page>
    static std::vector<std::string> Rows()
    {
        // Rows without text are left out, so an index into the result counts visible texts and not
        // labels. Line ends become spaces, which keeps every row in one string.
        std::vector<std::string> texts;
        for (const auto& label : World::Find<Page>()->Owner()->template GetAllInChildren<Ui::Label>())
            if (!label->PlainText().empty())
                texts.push_back(Strings::Replace(label->PlainText(), "\n", " "));
        return texts;
    }

    template <class Page>
    static bool ShowsRowContaining(const std::string& part)
    {
        // Looks for a part, because many rows carry a heading or further values around the text of
        // interest.
        return std::ranges::any_of(Rows<Page>(), [&](const std::string& row) { return Strings::Contains(row, part); });
    }

    /// Back on the page, with the menu open and nothing over it.
    void ReturnTo(const std::string& title)
    {
        // A tap may have left an ad, a message or a purchase sheet over the page. They are tried
        // in this order, and those that are showing get tapped away.
        for (const char* away : {"CloseAd", "FinishAd", "OK", "SheetCancel", "CloseAdInspector"})
            if (Shows(away))
                Tap(away);
        const auto menu = DebugMenuSystem::Instance();
        const auto header = menu->Owner()->GetAllInChildren<Ui::Label>();
        // The page is known by the menu's title label. A label elsewhere in the menu with the same
        // text does not count.
        const bool isOnPage = std::ranges::any_of(header, [&](const Ref<Ui::Label>& label) {
            return label->Owner()->Name() == "DebugTitle" && label->PlainText() == title;
        });
        // If the title's tab can be seen, the list of tabs is open over the page, and that is not
        // yet being back on it.
        if (menu->IsOpened() && isOnPage && !Shows(title + " tab"))
            return;
        // OpenPage starts with the same key, so an open menu is closed first. Otherwise that key
        // would close it and the tabs could not be found.
        if (menu->IsOpened())
            PressKey(Key::D);
        OpenPage(title);
    }

    static bool IsLocked(const std::string& caption)
    {
        // Goes through all the page's buttons, also those scrolled out of sight. A caption that is
        // not there throws, so a renamed button cannot pass for an unlocked one.
        for (const auto& button : World::Find<AdsDebugPage>()->Owner()->GetAllInChildren<Ui::Button>())
            if (button->Owner()->GetInChildren<Ui::Label>()->PlainText() == caption)
                return !button->Interactable();
        throw std::runtime_error("no button " + caption);
    }
};

TEST_F(AdsStorePagesTest, RandomTapsOnThePagesFindNothingWrong)
{
    LaunchOnTestDevice();
    for (const char* title : {"Ads", "Paid Events Aggregator", "Store", "IAP"})
    {
        for (int step = 0; step < 30; ++step)
        {
            // Done before every single tap, since the one before may have opened an ad, changed
            // the page or closed the menu. That keeps all 30 taps on the page under test, 120 over
            // the four pages.
            ReturnTo(title);
            Monkey(1);
        }
    }
    // The last random tap can have left anything open, so the menu is put in order once more
    // before it is closed.
    ReturnTo("IAP");
    Tap("DebugClose");
    GoHome();
}

TEST_F(AdsStorePagesTest, BeforeTheModulesStartThePagesSaySoAndTheirButtonsDoNothing)
{
    DataFolder::Write("device.json", R"({"test_device": true})");
    LaunchGame();
    // The modules start after the terms are accepted. Until then the pages have to cope with
    // instances that do not exist yet.
    Until("AcceptTerms");
    OpenPage("Ads");
    RunSeconds(1.1);
    EXPECT_TRUE(ShowsRowContaining<AdsDebugPage>("STATUS: Ads module not instantiated"));
    // The buttons are tapped for what does not happen: nothing may break while there is no module
    // to act on.
    for (const char* button : {"Switch test device status", "Open Ad Debugger", "Show Footer Data", "Show Footer",
                               "Hide footer", "Remove all Footer visibility bans", "Show Interstitial Data",
                               "Show Interstitial", "Show Rewarded Data", "Show Rewarded"})
        ScrollAndTap(button);
    Tap("DebugTabs");
    ScrollTo(*this, "Paid Events Aggregator tab");
    Tap("Paid Events Aggregator tab");
    Until("No aggregators: the ads module has not started");
    Tap("Show Interstitial");
    Tap("Show Rewarded");
    Tap("DebugTabs");
    ScrollTo(*this, "IAP tab");
    Tap("IAP tab");
    Until("MarketManager is NULL");
    for (const char* button : {"Apply Non Consumable Purchases", "Reset Purchases", "Restore Purchased Products"})
        Tap(button);
    Tap("DebugTabs");
    ScrollTo(*this, "Store tab");
    Tap("Store tab");
    Until("Instance is NULL");
    Tap("Initialize Market");

    // Once they have started, the pages fill in.
    Tap("DebugClose");
    Tap("AcceptTerms");
    // The instance is null until the module has been created, so it is tested before its status is
    // read.
    RunUntil([] { return Ads::UnsafeInstance() && Ads::UnsafeInstance()->Status() == ModuleStatus::Ready; });
    OpenPage("Paid Events Aggregator");
    Until("Firebase");
}

TEST_F(AdsStorePagesTest, ThePaidEventsPageKeepsTheLatestImpressionsNewestFirst)
{
    LaunchOnTestDevice();
    OpenPage("Paid Events Aggregator");
    Until("Firebase");
    const auto page = World::Find<PaidEventsAggregatorDebugMenu>();
    // Empties the list first, so that the counts below cover just the events sent here.
    ScrollAndTap("Clear List");
    // One event more than the list holds. The values 1 to 26 serve as marks: the newest, 26, comes
    // first, 1 has dropped out and 2 is the last.
    for (int value = 1; value <= 26; ++value)
        EventManager::Instance().EmitAdPaidEvent(ZQAdType::Interstitial, value, "USD", "com.house.ads.HouseAdapter");

    ASSERT_EQ(page->PaidEvents().size(), 25u);
    EXPECT_EQ(page->PaidEvents().front().micros, 26);
    EXPECT_EQ(page->PaidEvents().back().micros, 2);
    // Of the adapter's dotted name the page keeps the part after the last dot.
    EXPECT_EQ(page->PaidEvents().front().network, "HouseAdapter");
    EXPECT_TRUE(page->PaidEventsText().starts_with("Interstitial\tHouseAdapter\t26\nInterstitial\tHouseAdapter\t25"));

    // One aggregator is configured: one section and one separator.
    const auto rows = Rows<PaidEventsAggregatorDebugMenu>();
    EXPECT_EQ(std::ranges::count(rows, std::string(PaidEventsAggregatorDebugMenu::Separator)), 2);
    EXPECT_EQ(std::ranges::count(rows, "Threshold"), 1);
    Tap("Clear List");
    EXPECT_EQ(page->PaidEventsText(), "No events have been registered");
}

TEST_F(AdsStorePagesTest, TheAdsPageAddsToTheLifetimeValueAndMarksTheChosenView)
{
    LaunchOnTestDevice();
    OpenPage("Ads");
    Until("Showing Data For: General");
    // The button of the view on show is locked, which is how the page marks it.
    EXPECT_TRUE(IsLocked("Show General Ads Data"));
    // The launch may already have earned something, so the test measures the difference.
    const std::int64_t before = Ads::UnsafeInstance()->Stats().CumulativeLtv();
    Tap("Add $0.01 to LTV");
    Tap("Add $0.01 to LTV");
    // The value is held in millionths of a dollar: one cent is 10000, so two taps add 20000.
    EXPECT_EQ(Ads::UnsafeInstance()->Stats().CumulativeLtv(), before + 20000);
    RunSeconds(1.1);
    EXPECT_TRUE(ShowsRowContaining<AdsDebugPage>("Cumulative LTV: " + ToText(before + 20000)));

    Tap("Show Rewarded Data");
    Until("Showing Data For: Rewarded");
    EXPECT_TRUE(IsLocked("Show Rewarded Data"));
    EXPECT_FALSE(IsLocked("Show General Ads Data"));
    ScrollTo(*this, "Current Ad Unit Ids");
    RunSeconds(1.1);
    EXPECT_TRUE(ShowsRowContaining<AdsDebugPage>("Type: RewardedUnit Ad Unit ID: admob-rewarded"));
    // Before a fast ad has been loaded there is no id or adapter to show, and the rows tell the
    // tester how to get one.
    EXPECT_TRUE(ShowsRowContaining<AdsDebugPage>("Fast Ad Unit ID: Load a fast ad to get the ID"));
    EXPECT_TRUE(ShowsRowContaining<AdsDebugPage>("Fast Ad Adapter: Load a fast ad to get the adapter"));
}

TEST_F(AdsStorePagesTest, TheTimersOverlayAndTheBlockerOutlastAChangeOfView)
{
    LaunchOnTestDevice();
    OpenPage("Ads");
    Tap("Fullscreen blocker visible");
    Tap("Show Ad Timers");
    RunFrames(2);
    const auto overlay = World::Find<TimerDebugger>();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(Strings::Contains(overlay->Text(), "Handler Name: <b>FooterUnit</b>"));
    EXPECT_TRUE(Strings::Contains(overlay->Text(), "Handler Name: <b>RewardedUnit</b>"));

    // Goes to another view and back. The page's contents change on the way, while the overlay and
    // the blocker must stay as they were set.
    Tap("Show Footer Data");
    Tap("Show General Ads Data");
    EXPECT_TRUE(overlay->Owner()->ActiveSelf());
    // Finds the toggle again on each call, so it reads what the page shows after the change of
    // view and not an object from before. A missing caption throws instead of counting as off.
    const auto isOn = [](const std::string& caption) {
        for (const auto& toggle : World::Find<AdsDebugPage>()->Owner()->GetAllInChildren<Ui::Toggle>())
            if (toggle->Owner()->GetInChildren<Ui::Label>()->PlainText() == caption)
                return toggle->IsOn();
        throw std::runtime_error("no toggle " + caption);
    };
    EXPECT_TRUE(isOn("Show Ad Timers"));
    EXPECT_TRUE(isOn("Fullscreen blocker visible"));
    Tap("Show Ad Timers");
    // Switching it off hides the overlay and does not destroy it, so the reference taken above can
    // still be read.
    EXPECT_FALSE(overlay->Owner()->ActiveSelf());
    Tap("Fullscreen blocker visible");
}

TEST_F(AdsStorePagesTest, AnEditionWithoutAdsYetSaysSoAndTheOverlayFindsNoTimers)
{
    DataFolder::Write("device.json", R"({"test_device": true})");
    // The edition is left as the fixture has it, unlike in LaunchOnTestDevice. The footer is not
    // allowed there, so no timers are registered and the overlay shows its own text for that.
    LaunchGame();
    GoHome();
    OpenPage("Ads");
    Tap("Show Ad Timers");
    RunSeconds(1.1);
    EXPECT_TRUE(ShowsRowContaining<AdsDebugPage>("STATUS: Footer off for this player, not allowed now"));
    EXPECT_TRUE(Strings::Contains(World::Find<TimerDebugger>()->Text(), TimerDebugger::NoHandlersText));
}

TEST_F(AdsStorePagesTest, TheRectanglesPlaceholderIsALittleLargerAndGoesWhenTapped)
{
    LaunchOnTestDevice();
    OpenPage("Ads");
    Tap("Show Mrec Data");
    Tap("Set x,y to center of screen");
    // The centre must have reached the page's coordinates before the placeholder is made, as it is
    // placed by them.
    Until(ToText(Screen::Width() / 2));
    Until(ToText(Screen::Height() / 2));
    ScrollAndTap("Create Mrec Placeholder");
    // There is one placeholder at a time: the button that makes it is gone for as long as it
    // exists.
    Gone("Create Mrec Placeholder");
    const auto page = World::Find<AdsDebugPage>();
    Ref<Ui::RectTransform> placeholder;
    // Searched for from the root of the scene, because the placeholder is not expected among the
    // page's own rows.
    for (const auto& rect : page->Owner()->Root()->GetAllInChildren<Ui::RectTransform>())
        if (rect->Owner()->Name() == "Mrec Placeholder")
            placeholder = rect;
    ASSERT_TRUE(placeholder);
    // The size is in the canvas's units. The scale of its root turns it into pixels, in which the
    // ad's size is given.
    const float pixels = placeholder->Owner()->Root()->WorldScale().x;
    // Two percent larger than the ad, so that it shows around the edges: 306 pixels for an ad of
    // 300. One pixel of rounding is allowed.
    EXPECT_NEAR(placeholder->Size().x * pixels, Ads::UnsafeInstance()->Mrec()->SizeInPixels().x * 1.02f, 1);
    EXPECT_NEAR(placeholder->Owner()->Position().x, Screen::Width() / 2, 1);
    Tap("Mrec Placeholder");
    // Tapping removes it, so the button for making one is back and the one for moving it is gone.
    Until("Create Mrec Placeholder");
    EXPECT_FALSE(Shows("Move Placeholder to x,y"));

    // Leaving the page takes it away too.
    ScrollAndTap("Create Mrec Placeholder");
    Until("Mrec Placeholder");
    Tap("DebugClose");
    Gone("Mrec Placeholder");
}

TEST_F(AdsStorePagesTest, AnInterstitialTooSoonIsClosedAtOnce)
{
    LaunchOnTestDevice();
    OpenPage("Ads");
    Tap("Show Interstitial Data");
    Tap("Show Interstitial");
    Tap("CloseAd");
    Gone("InterstitialAd");
    // Follows right on the closing of the first ad, which is too soon for another. The request
    // must not leave an ad on the screen.
    Tap("Show Interstitial");
    RunFrames(2);
    EXPECT_FALSE(Shows("InterstitialAd"));
    EXPECT_TRUE(Strings::Contains(DataFolder::Read("game.log").value_or(""), "Normal interstitial ad closed"));
}

// A small catalogue with one of everything the store page can list: an assortment with two
// products, a subscription and a group of three linked ones, and a price list with one offer for
// coins.
constexpr const char* SmallStore = R"({"StoreConfig": {
    "Assortments": [{"AssortmentId": "test", "Products": [
        {"ProductId": "beginner", "Items": [{"ItemId": "booster1", "Count": 2}]},
        {"ProductId": "coins_1", "Items": [{"ItemId": "powerup1", "Count": 3}]}],
        "Subscriptions": ["vip_weekly"], "LinkedSubscriptions": [["a", "b", "c"]]}],
    "PriceLists": [{"PriceListId": "boosters", "Items": [{"ItemId": "booster1", "Count": 5, "Price": 900}]}]}})";

TEST_F(AdsStorePagesTest, TheStorePageListsTheCatalogueOnceAndSellsForCoins)
{
    // Written before the launch, since the store takes its catalogue from the remote configuration
    // when the game starts.
    DataFolder::Write("remote_config.json", SmallStore);
    LaunchOnTestDevice(GameConfig::Iap);
    OpenPage("Store");
    Until("Buy 5 booster1 Price 900");
    // The whole page in order, so a row that is missing, doubled or moved makes the comparison
    // fail. The "3" under the linked subscriptions is the size of their group.
    const std::vector<std::string> listing = {
        "Initialize Market",
        "Status",
        "Assortments 1 PriceLists 1 Coins 0",
        "test",
        "Products 2",
        "Buy beginner",
        " - booster1",
        "Count 2",
        "Buy coins_1",
        " - powerup1",
        "Count 3",
        "Buy subscription vip_weekly",
        "Linked Subscriptions",
        "3",
        "Buy subscription a",
        "Buy subscription b",
        "Buy subscription c",
        "boosters",
        "Items 1",
        "Buy 5 booster1 Price 900",
    };
    EXPECT_EQ(Rows<StoreDebugMenu>(), listing);

    // Shown again, it lists the catalogue anew and not twice.
    Tap("DebugClose");
    PressKey(Key::D);
    RunFrames(2);
    EXPECT_EQ(Rows<StoreDebugMenu>(), listing);

    const auto inventory = MainLib::Inventory::Instance();
    // One coin short of the price of 900. The purchase must be refused whole, with neither coins
    // taken nor boosters given.
    inventory->AddCoins(899);
    RunSeconds(1.1);
    EXPECT_EQ(Rows<StoreDebugMenu>().at(2), "Assortments 1 PriceLists 1 Coins 899");
    ScrollAndTap("Buy 5 booster1 Price 900");
    EXPECT_EQ(inventory->GetCoins(), 899);
    EXPECT_EQ(inventory->GetItemsCount("booster1"), 0);
    // Now there are exactly 900, which is enough: the coins go down to 0 and the offer's 5
    // boosters arrive.
    inventory->AddCoins(1);
    Tap("Buy 5 booster1 Price 900");
    EXPECT_EQ(inventory->GetCoins(), 0);
    EXPECT_EQ(inventory->GetItemsCount("booster1"), 5);
}

TEST_F(AdsStorePagesTest, TheStorePagesBuyButtonsBuyTheirOwnProductThroughTheMarket)
{
    DataFolder::Write("remote_config.json", R"({"StoreConfig": {"Assortments": [{"AssortmentId": "test",
        "Products": [{"ProductId": "beginner", "Items": [{"ItemId": "booster1", "Count": 2}]}],
        "Subscriptions": ["vip_week"], "LinkedSubscriptions": [["vip_month", "vip_year"]]}]}})");
    LaunchOnTestDevice(GameConfig::Iap);
    OpenPage("Store");
    Until("Buy beginner");
    IMarket& market = *MarketManager::Instance()->Market();
    // The last one is the second of a linked group. A button that bought the first of its group
    // would be caught by it.
    for (const char* product : {"beginner", "subscription vip_week", "subscription vip_year"})
    {
        SCOPED_TRACE(product);
        const std::size_t before = market.Purchases().size();
        ScrollAndTap(std::string("Buy ") + product);
        Tap("SheetBuy");
        // The purchase is reported some time after the sheet is confirmed, so the test waits for
        // the list to grow by one before it looks at the newest entry.
        RunUntil([&] { return market.Purchases().size() == before + 1; }, "the purchase");
        // The caption without its prefix is the product's id: "subscription vip_year" becomes
        // "vip_year", and "beginner" stays as it is.
        EXPECT_EQ(market.Purchases().back().productId, Strings::Replace(product, "subscription ", ""));
    }
    // Only the product grants goods, once the market has reported it paid.
    EXPECT_EQ(MainLib::Inventory::Instance()->GetItemsCount("booster1"), 2);
}

TEST_F(AdsStorePagesTest, ResettingThePurchasesGrantsTheirGoodsAgainAndForgetsThem)
{
    DataFolder::Write("remote_config.json", SmallStore);
    LaunchOnTestDevice(GameConfig::Iap);
    OpenPage("IAP");
    ScrollAndTap("Purchase beginner");
    Tap("SheetBuy");
    Gone("SheetBuy");
    const auto inventory = MainLib::Inventory::Instance();
    // The sheet can be gone before the goods arrive, so the grant is waited for. A reset that came
    // earlier would confuse the counts below.
    RunUntil([&] { return inventory->GetItemsCount("booster1") == 2; });
    IMarket& market = *MarketManager::Instance()->Market();
    ASSERT_EQ(market.Purchases().size(), 1u);

    ScrollAndTap("Reset Purchases");
    // The reset hands out the goods of the purchase once more before forgetting it: 2 + 2 = 4.
    EXPECT_EQ(inventory->GetItemsCount("booster1"), 4);
    EXPECT_TRUE(market.Purchases().empty());
    EXPECT_TRUE(IAPDebugMenu::GetInventoryInfo().ends_with("Purchased 0"));
    RunFrames(2);
    EXPECT_FALSE(Shows("Purchased"));
}

TEST_F(AdsStorePagesTest, TheIapPageShowsRevenueInDollarsAndAFailedRestoreOnce)
{
    LaunchOnTestDevice(GameConfig::Iap);
    // The revenue is counted in cents, so 1234 is shown as $12.34. It is set before the page
    // opens.
    Statistics::Instance().MarketStatistics().GetDataHandler().data.cumulativeIapRevenue = 1234;
    SetDevice("billing_restore_fails", "true");
    OpenPage("IAP");
    Until("$12.34");
    Tap("Restore Purchased Products");
    Tap("OK");
    // A second failed attempt shows one message, as the first did. After a single OK nothing may
    // come up again, which it would if the attempts added up.
    Tap("Restore Purchased Products");
    Until("Error restoring products: The store cannot be reached.");
    Tap("OK");
    RunSeconds(1);
    EXPECT_FALSE(Shows("Error restoring products: The store cannot be reached."));
}

}
}
