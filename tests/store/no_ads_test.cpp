/*
 * Covers the offer to remove ads: when it appears, what it sells and what is left of it after a
 * relaunch. Two saved things drive the tests, the offer's own record in the preferences and the
 * remote values in remote_config.json, and both are written after OpenData and before the launch.
 * Purchases go through the store's sheet, and their effect is read from the coins, the service
 * items, the banner and GetIsCompleted. Tests that relaunch do their first part inside
 * EarlierLaunch, whose saved data the second launch finds.
 */
#include "device/settings.h"
#include "runtime/clock.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/no_ads/no_ads_data_manager.h"
#include "store/store_test.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

namespace
{

/// A catalogue that lists neither the removal of ads nor the bundle.
constexpr const char* UnlistedRemovals = R"({"StoreConfig": {"Assortments": [{"AssortmentId": "main", "Products": [
    {"ProductId": "coins_1", "Items": [{"ItemId": "coins", "Count": 300}]}]}]}})";

class NoAdsTest : public StoreTest
{
protected:
    // Writes a record in which the offer has already been made, so that its buttons show without
    // an interstitial having to be played first. Coins go to zero after the launch, so a later
    // balance is what the purchases brought.
    void LaunchWithOffer()
    {
        OpenData();
        Prefs::SetString(NoAdsDataManager::KEY_FOR_SAVE, R"({"NextShowLevel": 34, "ButtonsAreOn": true})");
        LaunchWithMarket();
        SetAmount("coins", 0);
    }

    /// With the products of the removal and of the bundle that a remote value names.
    void LaunchWithOfferOf(const std::string& removal, const std::string& bundle)
    {
        OpenData();
        // The two names are spliced into the JSON as they are, so they must not contain quotes or
        // backslashes.
        DataFolder::Write("remote_config.json", R"({"DEZ_no_ads_products": {"NoAdsProductId": ")" + removal +
                                                    R"(", "NoAdsWithCoinsProductId": ")" + bundle + R"("}})");
        LaunchWithOffer();
    }
};

TEST_F(NoAdsTest, TheOfferFollowsAnInterstitialAndThenRestsForTwentyLevels)
{
    OpenData();
    // A probability of 1 makes the interstitial certain, and with it the offer that follows.
    DataFolder::Write("remote_config.json", R"({"AdsConfig": {"EndGameBeforeResultsInterstitialProbability": 1}})");
    LaunchWithMarket(14);
    EXPECT_FALSE(Shows("NoAdsButton"));
    PlayUntil([&] { return Shows("NoAdsPopup"); }, "the offer");
    Tap("KeepAds");
    GoHome();
    Until("NoAdsButton");
    Until("FooterAd");

    NoAdsDataManager& record = *NoAdsDataManager::Get();
    EXPECT_EQ(record.GetNextShowLevel(), Hub().GlobalLevelIndex() + 20);
    record.SetInterstitialShown(true);
    // Below the next show level the setter leaves the flag down, although it was given true.
    EXPECT_FALSE(record.GetInterstitialShown());
    // Once that level is reached the same call raises the flag, and the popup is ready to be
    // shown.
    Hub().DebugSetGlobalLevelIndex(record.GetNextShowLevel());
    record.SetInterstitialShown(true);
    EXPECT_TRUE(NoAdsController::Get()->HandlePopupToShow());
}

TEST_F(NoAdsTest, AFocusGainedAfterAFlightWestIsHeardAsSoonAsAfterNone)
{
    // Los Angeles' clock reads eight hours earlier: the focus ten seconds later is still ten seconds later.
    Device::Settings::Set("test_device", true);
    LaunchWithOffer();
    LogRecorder log;
    // UTC comes first as the flight that changes nothing; both rounds have the same ten seconds
    // before and after the focus.
    for (const std::string_view zone : {"UTC", "America/Los_Angeles"})
    {
        SetFocus(false);
        Clock::SetTimeZone(zone);
        RunSeconds(10);
        SetFocus(true);
        RunSeconds(10);
    }
    EXPECT_EQ(log.Count("on app focus for No ads offer was too frequent"), 0);
}

TEST_F(NoAdsTest, OnceOfferedItsButtonsStayAtTheNextLaunch)
{
    EarlierLaunch([&] {
        OpenData();
        DataFolder::Write("remote_config.json", R"({"AdsConfig": {"EndGameBeforeResultsInterstitialProbability": 1}})");
        LaunchWithMarket(14);
        PlayUntil([&] { return Shows("NoAdsPopup"); }, "the offer");
        Tap("KeepAds");
    });
    // The offer was declined with KeepAds, so the button that is back now comes from what the
    // earlier launch saved.
    Relaunch();
    Until("NoAdsButton");
}

TEST_F(NoAdsTest, AnInterstitialShownBeforeTheProductsAreReadyBringsNoOffer)
{
    SetDevice(R"({"billing_start_seconds": 5})");
    LaunchAtHome(14);
    // Reported while billing is still five seconds from its start, so there is no product to offer
    // yet.
    NoAdsDataManager::Get()->SetInterstitialShown(true);
    EXPECT_FALSE(NoAdsController::Get()->HandlePopupToShow());
    RunUntil(StoreUtility::IsReady, "the market");
    RunSeconds(1);
    // The early interstitial is not kept for later: the market is ready by now and there is still
    // no popup.
    EXPECT_FALSE(NoAdsController::Get()->HandlePopupToShow()) << "the offer waits for the next interstitial";
}

TEST_F(NoAdsTest, TheBundleForFullScreenAdsAloneSaysSoAndLeavesTheBanner)
{
    LaunchWithOfferOf("no_ads", "no_full_screen_ads_with_coins");
    Tap("NoAdsOfferButton");
    Until("No more full-screen ads, for good");
    Buy("BuyNoAdsBundle");
    Gone("NoAdsPanel");
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(ServiceItems("item_no_interstitials"), 1);
    // The banner stays, because this bundle brings the item against interstitials and not the one
    // that removes all ads.
    Until("FooterAd");
}

TEST_F(NoAdsTest, ARestoredBundleBringsNoCoinsEvenIfTheLogOfPurchasesIsLost)
{
    EarlierLaunch([&] {
        LaunchWithOffer();
        Tap("StoreTab");
        Buy("Buy_no_ads_with_coins");
        // Spoils the log of purchases as the last act of the earlier launch, so that the next one
        // cannot tell from it that the coins were already given.
        Prefs::SetString(MarketMementoHolder::SaveKey, "rubbish");
    });

    Relaunch();
    // The purchase is back in the log although the saved one could not be read, and the coins are
    // still 2000 and not 4000.
    EXPECT_EQ(MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases().size(), 1u);
    EXPECT_EQ(Coins(), 2000);
}

TEST_F(NoAdsTest, AdsFoundBoughtAtAStartEndTheOffer)
{
    EarlierLaunch([&] {
        LaunchWithOffer();
        Tap("StoreTab");
        Buy("Buy_no_ads");
        // As where the offer's record was lost, or the removal was bought on another device.
        Prefs::SetString(NoAdsDataManager::KEY_FOR_SAVE, R"({"NextShowLevel": 34, "ButtonsAreOn": true})");
    });
    Relaunch();
    RunUntil(StoreUtility::IsReady, "the market");
    RunSeconds(1);
    EXPECT_TRUE(NoAdsDataManager::Get()->GetIsCompleted());
    EXPECT_FALSE(Shows("NoAdsButton"));
}

TEST_F(NoAdsTest, ADirectButtonWhoseProductTheStoreDoesNotListBuysNothing)
{
    OpenData();
    // This catalogue leaves out the very product that the button asks for, so the tap has nothing
    // to sell.
    DataFolder::Write("remote_config.json", UnlistedRemovals);
    LaunchWithOffer();
    RunSeconds(2);
    Tap("NoAdsButton");
    RunSeconds(2);
    EXPECT_FALSE(Shows("SheetBuy"));
    EXPECT_FALSE(NoAdsDataManager::Get()->GetIsCompleted());
    EXPECT_TRUE(Shows("NoAdsButton"));
    EXPECT_TRUE(Market().Purchases().empty());
}

TEST_F(NoAdsTest, ARemovalThatTheCatalogueDoesNotListIsRefusedAndTheStoreStillSellsItsOwn)
{
    LaunchWithOfferOf("no_such", "no_ads_with_coins");
    Tap("StoreTab");
    // The offer was pointed at "no_such", but the store's own entry does not depend on that value
    // and still sells.
    Buy("Buy_no_ads");
    EXPECT_EQ(ServiceItems("item_no_ads"), 1);
    Gone("FooterAd");
    EXPECT_THAT(CrashReports("non_fatal", "HandledException"),
                testing::Contains(testing::HasSubstr("\"no_such\", which is no product of StoreConfig")));
}

/// Remote values under which the bundle's product is not one that the market lists: the bundle keeps its price, or is
/// not offered at all, and is never given away.
class UnlistedBundleTest : public NoAdsTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(UnlistedBundleTest, TheBundleIsNeverFree)
{
    OpenData();
    DataFolder::Write("remote_config.json", GetParam());
    LaunchWithOffer();
    Until("FooterAd");
    Tap("NoAdsOfferButton");
    RunSeconds(2);
    EXPECT_FALSE(Shows("Free"));
    // Either outcome is allowed: no button at all, or one that leads to the store's sheet. The
    // sheet is left unanswered, so coins and completion must stay as they were.
    if (Shows("BuyNoAdsBundle"))
    {
        Tap("BuyNoAdsBundle");
        Until("SheetBuy");
    }
    RunSeconds(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(NoAdsDataManager::Get()->GetIsCompleted());
}

// The cases are two empty names, a bundle name that the catalogue lacks, and a catalogue without
// either product.
INSTANTIATE_TEST_SUITE_P(
    ByRemoteValue, UnlistedBundleTest,
    testing::Values(R"({"DEZ_no_ads_products": {"NoAdsProductId": "", "NoAdsWithCoinsProductId": ""}})",
                    R"({"DEZ_no_ads_products": {"NoAdsProductId": "no_ads", "NoAdsWithCoinsProductId": "no_such"}})",
                    UnlistedRemovals));

/// The taps that lead to the store's sheet, and the coins that come with the removal.
struct Road
{
    // Tapped in this order; the closing tap on SheetBuy is common to all roads and is left out
    // here.
    std::vector<std::string> taps;
    // The whole balance afterwards, since LaunchWithOffer has set the coins to zero.
    int coins;
};

class RemovalTest : public NoAdsTest, public testing::WithParamInterface<Road>
{
};

TEST_P(RemovalTest, TheAdsAndTheOfferAreGoneForGood)
{
    // Run once right after the purchase and once after the relaunch, with the same coins expected,
    // so a bundle that was granted again at the second start would fail.
    const auto expectRemoved = [&] {
        RunSeconds(5);
        for (const char* name : {"FooterAd", "NoAdsButton", "NoAdsOfferButton", "NoAdsPanel", "NoAdsPacks"})
            EXPECT_FALSE(Shows(name)) << name;
        EXPECT_TRUE(NoAdsDataManager::Get()->GetIsCompleted());
        EXPECT_EQ(Coins(), GetParam().coins);
    };
    EarlierLaunch([&] {
        LaunchWithOffer();
        Until("FooterAd");
        for (const std::string& name : GetParam().taps)
            ScrollAndTap(name);
        Tap("SheetBuy");
        expectRemoved();
    });

    Relaunch();
    expectRemoved();
    EXPECT_FALSE(StoreUtility::IsRemoveAdsAvailable());
    EXPECT_EQ(MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases().size(), 1u);
}

// The plain removal brings no coins; the bundle brings 2000 whether it is bought from the offer's
// panel or from the store.
INSTANTIATE_TEST_SUITE_P(ByEachRoad, RemovalTest,
                         testing::Values(Road{{"NoAdsButton"}, 0}, Road{{"NoAdsOfferButton", "BuyNoAdsBundle"}, 2000},
                                         Road{{"StoreTab", "Buy_no_ads_with_coins"}, 2000}));

}

}
