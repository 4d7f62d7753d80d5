/*
 * Drives purchases through the simulated billing of the device and checks what the player, the
 * logs and the attribution service receive. Device settings choose the outcome: a named failure, a
 * deferred payment, a slow start or no connection. Deferred payments and kills span two launches,
 * so those tests buy inside EarlierLaunch and look at the result after Relaunch. Settings that
 * shape the start of billing have to be made before the launch they are meant for.
 */
#include "app_core/events/event_manager.h"
#include "device/billing/billing.h"
#include "store/market/engine_market.h"
#include "store/no_ads/no_ads_data_manager.h"
#include "store/spender/user_profile.h"
#include "store/statistics/statistics.h"
#include "store/store_test.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"

namespace Tumbletile
{

namespace
{

TEST_F(StoreTest, APackIsGrantedIntoBothInventoriesAndOutlastsAKill)
{
    EarlierLaunch(
        [&] {
            LaunchWithMarket();
            SetAmount("coins", 10);
            SetAmount("freeze", 0);
            Tap("StoreTab");
            Tap("Buy_beginner");
            Tap("SheetBuy");
            // The launch is killed as soon as the market lists the purchase, with no time given
            // for an orderly end.
            RunUntil([] { return !Market().Purchases().empty(); });
        },
        Ending::Kill);

    Relaunch();
    // The 10 coins set before the purchase plus the 1000 of the pack. The service's own count
    // below is 1000, since it holds the grant without the 10 set by the test.
    EXPECT_EQ(Coins(), 1010);
    EXPECT_EQ(Hub().GetInventoryAmountOf("freeze"), 2);
    EXPECT_TRUE(Hub().HasUnlimitedLives());
    EXPECT_EQ(ServiceItems("coins"), 1000);
    EXPECT_EQ(MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases().size(), 1u);
    EXPECT_EQ(Statistics::Instance().MarketStatistics().CumulativeIapRevenue(), 199);
    EXPECT_EQ(UserProfile::Instance()->GetUserCategory(), UserCategory::LowSpender);
    Tap("StoreTab");
    Until("Buy_bundle_small");
    // The beginner pack has been bought, so another bundle stands in the store in its place.
    EXPECT_FALSE(Shows("Buy_beginner"));

    // The log of a lifetime keeps each transaction of a pack that is bought again.
    for (int purchase = 0; purchase < 2; ++purchase)
    {
        Tap("StoreTab");
        Buy("Buy_coins_1");
        Tap("PurchaseOk");
    }
    // One beginner pack and two purchases of the same coin pack make three entries. A log keyed by
    // product would hold two.
    EXPECT_EQ(MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases().size(), 3u);
}

TEST_F(StoreTest, EveryFailureLeavesThePlayerFreeWithNothingGranted)
{
    LaunchWithMarket();
    Until("FooterAd");
    const int coins = Coins();
    std::vector<std::string> heard;
    Market().OnPurchasedProductFailure.Add([&](PurchaseFailReason reason) { heard.push_back(ToText(reason)); });
    // Waits for the message, dismisses it and then checks the reasons heard. The exchange empties
    // the list as it reads it, so each call proves that exactly one failure was raised since the
    // call before.
    const auto expectFailure = [&](const std::string& reason) {
        Until("PurchaseFailed");
        EXPECT_FALSE(Shows("FooterAd")) << "the banner keeps away from the message";
        Tap("PurchaseOk");
        Gone("PurchaseFailed");
        EXPECT_EQ(std::exchange(heard, {}), std::vector{reason});
    };

    Tap("StoreTab");
    Tap("Buy_beginner");
    Tap("SheetCancel");
    expectFailure("UserCancelled");
    for (const char* reason : {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                               "SignatureInvalid", "PaymentDeclined", "Unknown"})
    {
        Device::Settings::Set("billing_failure", reason);
        Buy("Buy_beginner");
        expectFailure(reason);
    }
    Until("FooterAd");
    // The last failure set above was "Unknown", so the "PurchasingUnavailable" expected next has
    // to come from the lost connection.
    Device::Settings::Set("online", false);
    // A plain tap is enough here, because the failure comes without a purchase sheet to confirm.
    Tap("Buy_beginner");
    expectFailure("PurchasingUnavailable");

    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(ServiceItems("coins"), 0);
    EXPECT_FALSE(Market().IsPurchaseInProgress());
    // The store is left and entered again while still offline, and now shows that it is
    // unavailable in place of its packs.
    Tap("HomeTab");
    Tap("StoreTab");
    Until("StoreUnavailable");
}

// For a duplicate transaction the market raises both events, success first. The buyer sees the
// success message and gets the 300 coins, and the failure that follows must not take them back.
TEST_F(StoreTest, ADuplicateIsASuccessForTheBuyerAndThenAFailure)
{
    LaunchWithMarket();
    SetAmount("coins", 0);
    std::vector<std::string> heard;
    Market().OnPurchasedProductSuccess.Add([&] { heard.emplace_back("success"); });
    Market().OnPurchasedProductFailure.Add([&](PurchaseFailReason reason) { heard.push_back(ToText(reason)); });
    Device::Settings::Set("billing_failure", "DuplicateTransaction");
    Tap("StoreTab");
    Buy("Buy_coins_1");
    Until("PurchaseSucceeded");
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "DuplicateTransaction"}));
    EXPECT_EQ(Coins(), 300);
}

TEST_F(StoreTest, ADeferredPaymentIsGrantedWhenItClearsAndIsNotTakenForTheRunningPurchase)
{
    EarlierLaunch([&] {
        LaunchWithMarket();
        SetAmount("coins", 0);
        Device::Settings::Set("billing_deferred", true);
        Tap("StoreTab");
        Buy("Buy_coins_1");
        // A deferred payment first looks like a failure to the player: the message appears and no
        // coins are paid.
        Until("PurchaseFailed");
        EXPECT_EQ(Coins(), 0);
    });

    Relaunch();
    Tap("StoreTab");
    // Opens the sheet for a second pack and leaves it unanswered, so that the old payment clears
    // while this purchase is running.
    ScrollAndTap("Buy_coins_2");
    RunUntil([] { return Coins() == 300; }, "the deferred coins");
    // The 300 coins belong to the first pack. If their arrival had been matched to the running
    // purchase, it would have ended here and the sheet would have nothing left to finish.
    EXPECT_TRUE(Market().IsPurchaseInProgress());
    // The payment that cleared is a sale of its own for the attribution service, though it came as no purchase ran.
    EXPECT_EQ(SentEvents("af_purchase", "appsflyer").size(), 1u);
    Tap("SheetBuy");
    Until("PurchaseSucceeded");
    // The deferred 300 plus the 1000 of the second pack.
    EXPECT_EQ(Coins(), 1300);
    EXPECT_EQ(SentEvents("af_purchase", "appsflyer").size(), 2u);
}

TEST_F(StoreTest, ADeferredRemovalOfAdsPaysItsCoinsOnceAndLeavesTheOpenList)
{
    EarlierLaunch([&] {
        LaunchWithMarket();
        SetAmount("coins", 0);
        Device::Settings::Set("billing_deferred", true);
        // Three seconds is short enough for the payment to clear within this launch, while the
        // list of packs is still open.
        Device::Settings::Set("billing_deferred_seconds", 3);
        Tap("StoreTab");
        Buy("Buy_no_ads_with_coins");
        Tap("PurchaseOk");
        Gone("NoAdsPacks");
        EXPECT_EQ(Coins(), 2000);
        EXPECT_TRUE(NoAdsDataManager::Get()->GetIsCompleted());
    });

    Relaunch();
    auto& market = dynamic_cast<EngineMarket&>(Market());
    // The handlers append to one string, so the final comparison checks the order of the events as
    // well as their number.
    std::string restore;
    market.OnRestoreStarted.Add([&] { restore += "started "; });
    market.OnRestoreProductsSuccess.Add([&] { restore += "restored"; });
    EventManager::Instance().OnProductPurchased.Add([&](const Purchase&) { restore += "purchase "; });
    const std::size_t attributedSales = SentEvents("af_purchase", "appsflyer").size();
    // Makes sure that the sale was reported before the restore. Without this, the comparison at
    // the end would also hold for zero events on both sides.
    EXPECT_EQ(attributedSales, 1u);
    market.RestorePurchasedProducts();
    RunSeconds(1);
    EXPECT_EQ(restore, "started purchase restored");
    EXPECT_EQ(Coins(), 2000);
    // A restore is no second sale for the attribution service.
    EXPECT_EQ(SentEvents("af_purchase", "appsflyer").size(), attributedSales);
}

TEST_F(StoreTest, APaymentThatClearsBeforeTheMetaGameListensIsGrantedAndTheBeginnerBundleGoes)
{
    EarlierLaunch([&] {
        LaunchWithMarket();
        SetAmount("coins", 0);
        Device::Settings::Set("billing_deferred", true);
        Tap("StoreTab");
        Buy("Buy_beginner");
    });

    // With both delays at zero, the market is up and the payment cleared at the very start of the
    // next launch, before the metagame has subscribed. The grant must wait for it and not be lost.
    SetDevice(R"({"billing_start_seconds": 0, "billing_deferred_seconds": 0})");
    Relaunch();
    EXPECT_EQ(Coins(), 1000);
    Tap("StoreTab");
    Until("Buy_bundle_small");
    EXPECT_FALSE(Shows("Buy_beginner"));
}

TEST_F(StoreTest, AMarketThatAnswersAfterItsTimeOutOpensTheStoreThatIsShowing)
{
    // Billing needs 40 seconds to start, which is longer than the game waits, so the market
    // reports an error first and answers later. Two products are also withheld, to show that the
    // late answer still carries the list of unavailable ones.
    SetDevice(
        R"({"billing_start_seconds": 40, "online_services_fail": true, "billing_unavailable": ["beginner", "ad.beginner"]})");
    LaunchAtHome(14);
    RunUntil([] { return Market().Status() == ModuleStatus::Error; }, "the time-out");
    Tap("StoreTab");
    Until("StoreUnavailable");
    // While the market is in error, a purchase is turned down at the call, with false as the
    // result.
    EXPECT_FALSE(Market().PurchaseProduct("coins_1"));

    // The store tab isn't tapped again: the page already on screen has to fill itself when the
    // market answers.
    Until("Buy_bundle_small");
    EXPECT_FALSE(Shows("StoreUnavailable"));
    EXPECT_FALSE(Shows("Buy_beginner"));
    EXPECT_EQ(Market().UnavailableProducts().size(), 2u);
}

TEST_F(StoreTest, AnUnlistedProductGrantsNothingAndItsReceiptStaysOutOfTheLog)
{
    SetDevice(R"({"test_device": true})");
    LaunchWithMarket();
    EXPECT_TRUE(Market().UnavailableProducts().empty()) << "The billing listing lacks a product of the catalogue.";
    const int coins = Coins();
    // Recording starts before the two calls, so that whatever they log is counted.
    LogRecorder log;
    auto& market = dynamic_cast<EngineMarket&>(Market());
    const Device::BillingProduct held = {.id = "no_ads", .isAvailable = true, .receipt = "SECRET"};
    // The purchase and the product handed to the initialization both carry the marker as their
    // receipt, which covers the two ways a receipt reaches the market. The unknown id is still
    // logged as purchased, but pays nothing.
    market.ProcessPurchase({.id = "unlisted", .transactionId = "1", .receipt = "SECRET"});
    market.OnInitialized({held});
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(log.Count("Successfully purchased `unlisted`"), 1);
    EXPECT_EQ(log.Count("SECRET"), 0);
}

}

}
