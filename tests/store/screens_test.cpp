/*
 * Plays through the store's screens as a player would: the store page, the compact store that
 * opens when coins run short, and the full-screen store of the ad edition. The tests set the
 * amounts to known values, buy through the simulated market, close the popup with PurchaseOk and
 * then check what is shown and what the inventory holds. The helpers read the pack order, the list
 * scale and the label texts from the live scene, so the screen in question must be open first.
 */
#include "ads/bans/ad_visibility_ban_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/store/store_popup.h"
#include "store/spender/user_profile.h"
#include "store/store_test.h"

namespace Tumbletile
{

namespace
{

/// The names of the price buttons on the list, from the top.
std::vector<std::string> PacksOnSale()
{
    std::vector<std::string> names;
    for (const auto& button : World::Find<StorePopup>()->Owner()->GetAllInChildren<Ui::Button>())
    {
        // Other buttons of the page are passed over, and cutting four characters removes the
        // "Buy_" prefix.
        if (button->Owner()->Name().starts_with("Buy_"))
            names.push_back(button->Owner()->Name().substr(4));
    }
    return names;
}

/// The scale of the compact store's list of packs.
float CompactListScale()
{
    for (const auto& popup : World::FindAll<StorePopup>(Inactive::Include))
    {
        bool isCompact = false;
        // Several store popups may exist at once, so the right one is known by an ancestor named
        // CompactStore.
        for (auto object = popup->Owner(); object; object = object->Parent())
            isCompact |= object->Name() == "CompactStore";
        if (!isCompact)
            continue;
        for (const auto& column : popup->Owner()->GetAllInChildren<Ui::ColumnLayout>(Inactive::Include))
        {
            if (column->Owner()->Name() == "Packs")
                return column->Owner()->LocalScale().x;
        }
    }
    // No compact list was found. Zero is no scale that the tests expect, so their comparison
    // fails.
    return 0;
}

/// Whether a label under the object of that name reads so.
bool Reads(const std::string& root, const std::string& text)
{
    for (const auto& label : World::FindAll<Ui::Label>())
    {
        // The climb starts at the label's own object, so a label that itself bears the root name
        // counts as well.
        for (auto object = label->Owner(); object; object = object->Parent())
        {
            if (object->Name() == root && label->Text() == text)
                return true;
        }
    }
    return false;
}

TEST_F(StoreTest, ThePageOrdersItsPacksForTheSpenderAndGoesHomeWithTheGoods)
{
    LaunchWithMarket();
    // Starting from nothing, the 9000 seen later can only be the coins of the bundle.
    SetAmount("coins", 0);
    Tap("MoreCoins");
    Buy("Buy_bundle_large");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Buy_bundle_large")) << "the store waits for the popup, and the goods fly home after it";
    Tap("PurchaseOk");
    Until("PlayButton");
    RunUntil([&] { return Shows("9000") || Shows("9,000"); }, "the coin counter");
    EXPECT_TRUE(Hub().GetUnlimitedStateOf("booster1"));

    Tap("StoreTab");
    for (const auto& label : World::Find<StorePopup>()->Owner()->GetAllInChildren<Ui::Label>())
    {
        if (label->Owner()->Parent()->Name() == "Goods")
            EXPECT_FALSE(label->Text().starts_with("0")) << "a pack shows only the goods it holds";
    }
    // Buying the large bundle has made the player a high spender, so bundles and coin packs both
    // run from the largest to the smallest.
    EXPECT_EQ(PacksOnSale(),
              (std::vector<std::string>{"bundle_large", "bundle_medium", "bundle_small", "no_ads_with_coins", "no_ads",
                                        "coins_6", "coins_5", "coins_4", "coins_3", "coins_2", "coins_1"}));

    RunSeconds(1);
    // The drag goes 460 across and only 20 up or down, so it turns the page instead of scrolling
    // the list.
    Drag({500, 500}, {40, 480});
    Gone("Buy_bundle_large");

    // A pack of the low spenders leaves a high spender with the order of the high spenders.
    Tap("StoreTab");
    Buy("Buy_coins_1");
    Tap("PurchaseOk");
    Tap("StoreTab");
    EXPECT_EQ(PacksOnSale().front(), "bundle_large");
}

/// While it is open, neither the banner nor the medium rectangle may show.
bool CompactStoreBansAds()
{
    // Bans are told apart by their reason, so one set by another screen does not count as the
    // compact store's.
    const auto bansOf = [](ZQAdType adType) {
        const auto bans = AdVisibilityBanManager::Bans(adType);
        return std::ranges::any_of(bans,
                                   [](const auto& ban) { return ban.BanReason() == "Compact Store View On Screen"; });
    };
    return bansOf(ZQAdType::Banner) && bansOf(ZQAdType::MediumRect);
}

TEST_F(StoreTest, OneCoinShortOfAConsumableLeadsThroughTheCompactStoreAndBack)
{
    LaunchWithMarket();
    // The consumable costs 300, so one coin is missing and the tap must lead to the compact store.
    SetAmount("coins", 299);
    SetAmount("powerup1", 0);
    int closings = 0;
    DuriRadiDurozavView::Get()->OpenConsumablesStore("powerup1", [&] { ++closings; });
    Tap("BuyConsumable");
    Until("CompactStore");
    EXPECT_TRUE(CompactStoreBansAds());
    EXPECT_FALSE(Shows("Buy_bundle_small"));
    EXPECT_FALSE(Shows("Buy_no_ads"));
    EXPECT_NEAR(CompactListScale(), 0.98f, 1e-4f) << "a little smaller on a phone that is not tall";
    Tap("MoreOffers");
    // Lets the opened list be laid out before its scale is read.
    RunFrames();
    EXPECT_NEAR(CompactListScale(), 1, 1e-4f);
    const auto buttons = World::FindAll<Ui::Button>();
    EXPECT_FALSE(std::ranges::any_of(buttons, [](const auto& button) {
        return button->Owner()->Name() == "MoreOffers";
    })) << "the whole list is there now";
    Buy("Buy_bundle_small");
    Tap("PurchaseOk");
    Gone("CompactStore");
    EXPECT_FALSE(CompactStoreBansAds());

    // Replaces whatever the pack brought by the exact price, so that the purchase has to leave
    // zero.
    SetAmount("coins", 300);
    Tap("BuyConsumable");
    Gone("ConsumablesStore");
    RunSeconds(0.5);
    EXPECT_EQ(Coins(), 0);
    // The stock was set to zero at the start, so the five come from the pack and from the purchase
    // with coins together.
    EXPECT_EQ(Hub().GetInventoryAmountOf("powerup1"), 2 + 3);
    // The callback belongs to the consumables store; the compact store opening and closing in
    // between must not call it.
    EXPECT_EQ(closings, 1);

    // Now a low spender, the player is first offered the pack that made them one.
    SetAmount("coins", 0);
    DuriRadiDurozavView::Get()->OpenConsumablesStore("powerup1", {});
    Tap("BuyConsumable");
    Until("CompactStore");
    EXPECT_TRUE(Shows("Buy_bundle_small"));
}

TEST_F(StoreTest, CoinsBoughtForAReviveBuyIt)
{
    // The device file has to be written before the launch for the game to start as on a tablet.
    SetDevice(R"({"tablet": true})");
    LaunchWithMarket(30);
    SetAmount("coins", 0);
    PlayUntil([] { return Hub().TimerIsRunning(); }, "a running level");
    // Takes off far more time than is left, so that the level runs out and the revive is offered.
    Hub().DecreaseTimer(10'000);
    Tap("ReviveCoins");
    Until("CompactStore");
    EXPECT_NEAR(CompactListScale(), 1, 1e-4f) << "whole on a tablet";
    Buy("Buy_coins_1");
    Tap("PurchaseOk");
    Gone("CompactStore");
    // Coming back with enough coins does not revive by itself; the player has to tap the button
    // again.
    EXPECT_FALSE(Hub().TimerIsRunning());

    Tap("ReviveCoins");
    RunUntil([] { return Hub().TimerIsRunning(); });
    EXPECT_EQ(Coins(), 200);
}

TEST_F(StoreTest, TheAdEditionSellsBundlesWithoutLivesOrBoostersAlsoOnTheResults)
{
    Options().launch.config = GameConfig::Ad;
    LaunchWithMarket(4);
    PlayUntil([&] { return Shows("ResultsCoins"); }, "the results");
    RunSeconds(8);
    // With coins and freezes at zero, the 1800 coins and the five freezes checked below are what
    // the bundle gave. One video then adds 25, which makes 1825.
    SetAmount("coins", 0);
    SetAmount("freeze", 0);
    Tap("ResultsCoins");
    Buy("Buy_bundle_small");
    RunSeconds(1);
    EXPECT_TRUE(Shows("FullScreenStore")) << "the store waits for the popup, and the goods fly to the results after it";
    Tap("PurchaseOk");
    Gone("FullScreenStore");
    Until("1800");
    // Coins for a video on the way out fly to the results too.
    Tap("ResultsCoins");
    RunSeconds(1);
    Tap("Close");
    Tap("WatchForCoins");
    Tap("FinishAd");
    RunSeconds(2);
    Tap("Close");
    Until("1825");
    // The market sells the id with its edition prefix, though the button is named without it.
    EXPECT_EQ(Market().Purchases().at(0).productId, "ad.bundle_small");
    EXPECT_EQ(Hub().GetInventoryAmountOf("freeze"), 5);
    EXPECT_FALSE(Hub().HasUnlimitedLives());
    Tap("Continue");
    Gone("ResultsCoins");
}

TEST_F(StoreTest, TheAdEditionSellsOnItsFullScreenAndPaysForTenVideosOnTheWayOut)
{
    // Leaving the store without buying is what brings up the offer of coins for a video, so each
    // visit closes it again.
    const auto visitStore = [&] {
        RunSeconds(3);
        Tap("MoreCoins");
        RunSeconds(1);
        Tap("Close");
    };
    Options().launch.config = GameConfig::Ad;
    LaunchWithMarket();
    SetAmount("coins", 0);
    Tap("MoreCoins");
    RunSeconds(1);
    EXPECT_TRUE(Reads("FullScreenStore", "0"));
    Buy("Buy_coins_1");
    Tap("PurchaseOk");
    Gone("FullScreenStore");
    EXPECT_FALSE(Shows("NeedMoreCoins"));

    visitStore();
    for (int video = 0; video < 10; ++video)
    {
        RunSeconds(2);
        Tap("WatchForCoins");
        Tap("FinishAd");
    }
    Gone("NeedMoreCoins");
    // The pack gave 300 and each of the ten videos 25, so 550 in all.
    EXPECT_EQ(Coins(), 300 + 10 * 25);

    visitStore();
    RunSeconds(1);
    EXPECT_FALSE(Shows("NeedMoreCoins"));

    // Two hours after the first of them, the next video begins a new period.
    Skip(120 * 60);
    visitStore();
    Tap("WatchForCoins");
    Tap("FinishAd");
    RunSeconds(2);
    EXPECT_EQ(Coins(), 300 + 11 * 25);
    // The saved count must start again at 1 and not run on to 11, while the coins do go on to 575.
    EXPECT_NE(Prefs::GetString("need_more_coins_panel").find(R"("NumberOfRewardedForNeedMoreCoinsShown":1)"),
              std::string::npos);
}

}

}
