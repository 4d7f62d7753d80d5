/*
 * Follows the VIP subscription through whole game launches: its offer, purchase, restore and
 * expiry, its weekly promotion, and its effect on the ads. Tests that need time to pass run one
 * launch inside EarlierLaunch, move on with StayAway and launch again on the stored data. Files in
 * the data folder and the declination switches are set before the launch they should affect. Other
 * tests speak to the module directly or over its event bus, to check its answers when it is
 * blocked, its market has failed or a second module exists.
 */
#include "app_core/backend/remote_config.h"
#include "app_core/declination/app_declination_manager.h"
#include "device/journal.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "foundation/mediator/mediator_locator.h"
#include "foundation/mediator/vip_events.h"
#include "store/store_test.h"
#include "store/vip/vip.h"
#include "support/game_journals.h"

namespace Tumbletile
{

namespace
{

TEST_F(StoreTest, ASubscriptionRemovesTheAdsUntilItExpires)
{
    EarlierLaunch([&] {
        LaunchWithMarket();
        // The banner has to be seen first, or its absence later on would prove nothing.
        Until("FooterAd");
        Tap("StoreTab");
        ScrollAndTap("VipJoin");
        Until("Save 49%");
        EXPECT_TRUE(Shows("This is an auto-renewable subscription. Payment is charged to your Google account at "
                          "confirmation. Subscription is renewed unless turned off at least 24 hours before the "
                          "period ends; Accounts will be charged for renewal as well. You may turn it off in account "
                          "settings."));
        RunSeconds(1);
        EXPECT_FALSE(Shows("FooterAd")) << "the banner keeps away from the offer";
        Buy("VipMonth");
        Tap("VipBack");
        Tap("VipManage");
        // Through the device, so that the journal sees it and a device that opens nothing is heard.
        EXPECT_EQ(Device::Journal::Read("opened_urls").at(0).AsString(),
                  "https://play.google.com/store/account/subscriptions");
        RunSeconds(2);
        EXPECT_FALSE(Shows("VipOffer"));
        EXPECT_FALSE(Shows("FooterAd"));

        // A restore grants it again, but is no second purchase for the analytics.
        std::vector<bool> restores;
        // The handler fills a vector of this block, so it may only be called while the block runs.
        Vip::Instance()->OnVipGranted.Add([&](const std::string&, bool isRestore) { restores.push_back(isRestore); });
        const std::size_t purchases = SentEvents("zq_vipstore_purchase").size();
        EXPECT_EQ(purchases, 1u);
        // The attribution service hears of sales of goods, not of subscriptions.
        EXPECT_TRUE(SentEvents("af_purchase", "appsflyer").empty());
        Market().RestorePurchasedProducts();
        RunSeconds(1);
        // Exactly one grant since the handler was added, and it is marked as a restore.
        EXPECT_EQ(restores, std::vector{true});
        EXPECT_EQ(SentEvents("zq_vipstore_purchase").size(), purchases);
    });

    // Still within the month that was bought. The two days further down make 31, which is past its
    // end.
    StayAway(TimeSpan::FromDays(29));
    EarlierLaunch([&] {
        LaunchGame();
        // Waits up to 15 seconds for something that must not come: the banner, another notice of
        // the grant, or the promotion to a player who already has VIP.
        EXPECT_FALSE(
            TryRunUntil([&] { return Shows("FooterAd") || Shows("VipGranted") || Shows("VipPromotion"); }, 15));
        EXPECT_TRUE(Vip::Instance()->IsActive());
    });

    StayAway(TimeSpan::FromDays(2));
    Relaunch();
    EXPECT_FALSE(Vip::Instance()->IsActive());
    Until("FooterAd");
}

TEST_F(StoreTest, TheGameKeepsAnsweringWhetherVipIsActiveAfterAnotherModuleComesAndGoes)
{
    LaunchWithMarket();
    Tap("StoreTab");
    ScrollAndTap("VipJoin");
    Buy("VipMonth");
    Tap("VipBack");
    auto& bus = MediatorLocator::ResolveOrRegister<IVipEvent>();
    // The outer `value()` throws when nobody on the bus answers; the inner `value` is the answer
    // itself.
    EXPECT_TRUE(bus.TryRequest<VipStatusRequest>().value().value);

    const auto late = SceneObject::Create("LateVip", nullptr);
    // The second module sits on an inactive object and is set up by hand, beside the one the game
    // is using.
    late->SetActive(false);
    late->Add<Vip>()->Initialize({&RemoteConfig::Instance(), &Market(), MainLib::Inventory::Instance().Get()},
                                 AppDeclinationManager::Current()->vipData, "", "", std::make_unique<VipUi>());
    late->Destroy();
    // Gives the destruction time to take effect. The module that goes must not take the first
    // one's answer off the bus with it.
    RunFrames(2);
    EXPECT_TRUE(bus.TryRequest<VipStatusRequest>().value().value);
}

TEST_F(StoreTest, OnItsBusTheVipModuleAnnouncesItsStateAndOpensItsPopupForOthers)
{
    auto& bus = MediatorLocator::ResolveOrRegister<IVipEvent>();
    std::vector<bool> announced;
    // Subscribed before the launch, because the first announcement comes while the game starts.
    const ListenerId listener = bus.Subscribe<VipStatusChangedEvent>(
        [&](const VipStatusChangedEvent& status) { announced.push_back(status.value); });
    LaunchWithMarket();
    EXPECT_EQ(announced, std::vector{false}) << "the market is ready and nothing is bought";

    int closed = 0;
    bus.Raise(VipPopupRequest([&] { ++closed; }, 0));
    Until("VipOffer");
    Tap("Close");
    RunSeconds(1);
    EXPECT_EQ(closed, 1) << "the asker hears that its popup closed";
    // Opening and closing the offer changes no status, so nothing further may be announced.
    EXPECT_EQ(announced, std::vector{false});
    // The listener writes to a local vector, so it has to be off the bus before the test returns.
    bus.Unsubscribe<VipStatusChangedEvent>(listener);
}

TEST_F(StoreTest, TheWeeklyPromotionWaitsFourDaysAndSurvivesAFailedRestore)
{
    EarlierLaunch([&] {
        LaunchWithMarket();
        // The first launch shows no promotion; the waiting time begins here.
        EXPECT_FALSE(Vip::Instance()->TryShowVipPromotionPopup());
    });
    // Four days are 96 hours. At 95 the promotion is refused, and the two hours added below make
    // 97. The refused attempt must not start the wait anew.
    StayAway(TimeSpan::FromHours(95));
    EarlierLaunch([&] {
        LaunchWithMarket();
        EXPECT_FALSE(Vip::Instance()->TryShowVipPromotionPopup()) << "four days have not passed";
    });

    StayAway(TimeSpan::FromHours(2));
    LaunchGame();
    // Set after the launch, so that the restore asked for by the player is what fails.
    Device::Settings::Set("billing_restore_fails", true);
    Tap("VipRestore");
    Until("Restore Purchases Fail");
    Tap("AlertPositive");
    // The promotion must still be open behind the alert that was just closed.
    EXPECT_TRUE(Shows("First 3 Days FREE. Then $1.49 recurring every week"));
    Tap("VipTrial");
    Tap("SheetCancel");
    // Cancelling on the store's sheet grants nothing, and the same button must work for a second
    // try.
    EXPECT_FALSE(Vip::Instance()->IsActive());
    Buy("VipTrial");
    Until("VipGranted");
    EXPECT_TRUE(Vip::Instance()->IsActive());
}

TEST_F(StoreTest, APlayerWhoBoughtTheRemovalOfAdsIsNotOfferedVipEveryWeek)
{
    EarlierLaunch([&] {
        LaunchWithMarket();
        Tap("StoreTab");
        Buy("Buy_no_ads");
        GoHome();
    });
    // After 97 hours the promotion would be due, so only the earlier purchase can hold it back,
    // both on its own and when asked for.
    StayAway(TimeSpan::FromHours(97));
    LaunchGame();
    RunUntil(StoreUtility::IsReady, "the market");
    RunSeconds(3);
    EXPECT_FALSE(Shows("VipRestore"));
    EXPECT_FALSE(Vip::Instance()->TryShowVipPromotionPopup());
}

TEST_F(StoreTest, ACooldownOfNoDaysOffersThePromotionAgainOnceAnyTimeHasPassed)
{
    OpenData();
    // An interval of zero days leaves nothing to wait for but the few seconds run below.
    DataFolder::Write("remote_config.json", R"({"VipConfig": {"Subscriptions": [{"SubscriptionId": "vip_week",
        "NoAds": true}], "VipReshowDaysInterval": 0, "VipOneWeekProductId": "vip_week"}})");
    LaunchWithMarket();
    RunSeconds(3);
    EXPECT_TRUE(Vip::Instance()->TryShowVipPromotionPopup());
}

TEST_F(StoreTest, WhereVipIsNotAllowedItsOfferGivesWayToTheNotice)
{
    OpenData();
    DataFolder::Write("remote_config.json", R"({"VipConfig": {"Subscriptions": [{"SubscriptionId": "vip_week",
        "NoAds": true}], "VipReshowDaysInterval": 4, "AllowVip": false, "VipWeeklyPromoEnabled": true}})");
    LaunchWithMarket();
    // The weekly promotion is switched on in this configuration, yet `AllowVip` overrules it and
    // the call reports that no offer was opened.
    EXPECT_FALSE(Vip::Instance()->TryShowFullVipPopup("Button", true, {}));
    Until("VIP is not available at this time.");
    EXPECT_FALSE(Shows("VipOffer"));
}

TEST_F(StoreTest, TheVipOfferFitsAWideWindow)
{
    LaunchWithMarket();
    // Set after the launch, so the offer is laid out for a window wider than it is high, and its
    // buttons must still be within reach.
    Screen::SetSize({960, 540});
    Vip::Instance()->TryShowFullVipPopup("Button", false, {});
    RunSeconds(1);
    EXPECT_TRUE(Shows("VipRestore"));
    Tap("Close");
    Gone("VipOffer");
}

TEST_F(StoreTest, ThePlanOfSixMonthsSellsSixMonths)
{
    LaunchWithMarket();
    Vip::Instance()->TryShowFullVipPopup("Button", false, {});
    Buy("VipSixMonths");
    // The product sold and the product reported to the analytics must both be the plan that was
    // tapped.
    EXPECT_EQ(Market().Purchases().at(0).productId, "vip_6months");
    EXPECT_EQ(SentEvents("zq_vipstore_start_purchase").at(0)["product_id"].AsString(), "vip_6months");
}

TEST_F(StoreTest, TheVipOfferComesAndGoesWhileTheGameIsPaused)
{
    LaunchWithMarket();
    // With scaled time standing still, the popup can only appear and leave if it runs on unscaled
    // time.
    Time::SetScale(0);
    Vip::Instance()->TryShowFullVipPopup("Button", false, {});
    RunSeconds(1);
    Tap("Close");
    Gone("VipOffer");
    // The scale is global and would otherwise stay at zero for whatever runs next.
    Time::SetScale(1);
}

TEST_F(StoreTest, WithPurchasesSwitchedOffTheStoreIsClosedAndTheAdsStart)
{
    OpenData();
    // Both switches are set before the launch. The test then launches without waiting for the
    // market, which is not going to be ready.
    AppDeclinationManager::Current()->iapEnabled = false;
    AppDeclinationManager::Current()->vipData.vipEnabled = false;
    LaunchAtHome(14);
    Until("FooterAd");
    Tap("StoreTab");
    Until("StoreUnavailable");
}

TEST_F(StoreTest, AMarketThatFailsToStartDoesNotHoldUpTheAds)
{
    SetDevice(R"({"billing_start_fails": true})");
    LaunchAtHome(14);
    Until("FooterAd");
    // A failed market leaves the module at Warning instead of still starting, so whatever waits
    // for it, such as the banner, can go on.
    EXPECT_EQ(Vip::Instance()->Status(), ModuleStatus::Warning);
    EXPECT_FALSE(Vip::Instance()->TryShowFullVipPopup("Button", true, {}));
    Until("VIP is not available at this time.");

    const auto late = SceneObject::Create("LateVip", nullptr);
    late->SetActive(false);
    const auto vip = late->Add<Vip>();
    int announced = 0;
    // Added before `Initialize`, because the announcement comes during that call: no frames are
    // run before the count is checked.
    vip->OnVipStatusReady.Add([&] { ++announced; });
    vip->Initialize({&RemoteConfig::Instance(), &Market(), MainLib::Inventory::Instance().Get()},
                    AppDeclinationManager::Current()->vipData, "", "", std::make_unique<VipUi>());
    EXPECT_EQ(vip->Status(), ModuleStatus::Warning) << "It started after the error, and missed it.";
    EXPECT_EQ(announced, 1);
}

}

}
