/*
 * Spends stock and coins through the hub, then checks what is left, what the game was told and
 * which screen opened. The purchase tests put a scripted market under MarketManager: Buy sends a
 * request through the hub, the test raises the market's success or failure event itself, and the
 * two callbacks write their answers into one string. An event has to follow Buy, since it answers
 * the request that is waiting.
 */
#include "hub_fixture.h"

#include "analytics/api/analytics.h"
#include "app/wiring/analytics.h"
#include "engine/storage/prefs.h"
#include "kit/canvases.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/goods/power_up_price_settings.h"
#include "metagame/segmentation/player_profile_data.h"
#include "store/market/editor_market.h"
#include "store/market/market_manager.h"
#include "store/purchase/store_loading_screen_controller.h"
#include "support/game_journals.h"

namespace Tumbletile
{

namespace
{

TEST_F(HubTest, APowerUpComesFromStockOrCoinsOrElseOpensAStore)
{
    StartAt(12);
    BeginLevel();
    SetAmount("powerup3", 1);
    SetAmount("coins", 70);

    // The single powerup3 pays for this use and runs the callback. The next use finds none in
    // stock, so it opens the buy screen and stops the level's timer.
    hub->UsePowerUp3([&] { game->calls.emplace_back("paid"); });
    hub->UsePowerUp3();
    EXPECT_EQ(view.screen, "buy powerup3");
    EXPECT_FALSE(hub->TimerIsRunning());
    view.Accept();

    // Spends all 70 coins, so even a price of 1 cannot be met next and the store opens.
    hub->UsePowerUp2WithCoins(70);
    hub->UsePowerUp1WithCoins(1);
    EXPECT_EQ(view.screen, "store PowerUp1");
    view.Accept();
    hub->UseFreezePowerUp();
    hub->UseFreezePowerUp();

    EXPECT_EQ(game->calls, (std::vector<std::string>{"open False False False", "paid", "shuffle", "undo", "freeze"}));
    EXPECT_TRUE(hub->TimeIsFrozen());
    EXPECT_EQ(game->level->coinsSpent, 70);
    EXPECT_EQ(game->level->powerUp3UseCount, 1);
    // Two calls took one freeze: the second came while time was already frozen.
    EXPECT_EQ(Amount("freeze"), 2);
}

TEST_F(HubTest, AChosenBoosterIsTakenUntilItRunsOut)
{
    StartAt(12);
    SetAmount("booster1", 1);
    GameInventoryItem::WithKey("booster1")->SetActive(true);
    BeginLevel();
    EXPECT_EQ(game->calls.back(), "open False True False");

    // Opening the level took the last booster1, so the level opened after this pause has its
    // second flag False again.
    hub->PauseGame();
    view.Decline();
    view.Accept();
    EXPECT_EQ(game->calls.back(), "open True False False");
    EXPECT_EQ(Amount("booster1"), 0);
}

TEST_F(HubTest, CoinsBuyLivesRevivesAndPacks)
{
    StartAt(12);
    SetAmount("lives", 1);
    SetAmount("coins", 99);
    // 99 coins are one short of the price, so the purchase is refused.
    EXPECT_FALSE(hub->BuyRevive(100));
    EXPECT_FALSE(hub->RefillLives());
    EXPECT_EQ(view.screen, "store Lives");

    const auto& pack = PowerUpPriceSettings::For("freeze");
    // The pack takes its own cost and leaves exactly 100 coins, which the refill then spends to
    // the last one.
    SetAmount("coins", 100 + pack.coinsCost);
    hub->BuyItem(pack);
    EXPECT_TRUE(hub->RefillLives());
    EXPECT_EQ(Amount("coins"), 0);
    EXPECT_EQ(Amount("freeze"), 3 + pack.packAmount);
    EXPECT_EQ(hub->LivesCount(), 5);
    EXPECT_FALSE(Prefs::HasKey("Lives_Refresh_Timer"));
}

class ScriptedMarket : public EditorMarket
{
public:
    bool accepts = true;

    ModuleStatus Status() const override { return ModuleStatus::Ready; }
    void RestorePurchasedProducts() override {}
    // Tells whether the request was taken up, not how it ended. The outcome comes later from the
    // event that a test invokes.
    bool PurchaseProduct(const std::string&) override { return accepts; }
};

class PurchaseFlowTest : public HubTest
{
protected:
    PurchaseFlowTest()
    {
        BuildStoreLoadingScreen(Kit::Canvas("Overlay", Kit::Layer::Popups));
        SceneObject::Create("Market")->Add<MarketManager>(market);
        StartAt(12);
    }

    void Buy(std::string productId)
    {
        hub->PurchaseProduct(
            std::move(productId), "Menu", "compact", [this](const std::string& id) { answers += "got " + id; },
            [this](const std::string& id) { answers += "failed " + id; });
    }

    bool IsOverlayUp()
    {
        RunFrames();
        return Shows("PurchaseOverlay");
    }

    // Set before the constructor's body runs, which hands it to MarketManager.
    std::shared_ptr<ScriptedMarket> market = std::make_shared<ScriptedMarket>();
    // Answers are joined without a separator, so a missing, doubled or misplaced one changes the
    // whole string.
    std::string answers;
};

TEST_F(PurchaseFlowTest, OnlyTheBuyersOwnProductEndsTheWait)
{
    Buy("coins_1");
    market->OnPurchasedProductSuccess.Invoke({.productId = "vip"}, false);
    market->OnPurchasedProductFailure.Invoke(PurchaseFailReason::DuplicateTransaction);
    EXPECT_EQ(answers, "");
    EXPECT_TRUE(IsOverlayUp());

    market->OnPurchasedProductSuccess.Invoke({.productId = "coins_1"}, false);
    // A second success for the same product finds no buyer waiting and adds no answer.
    market->OnPurchasedProductSuccess.Invoke({.productId = "coins_1"}, true);
    EXPECT_EQ(answers, "got coins_1");
    EXPECT_FALSE(IsOverlayUp());
    EXPECT_EQ(hub->GetPlayerProfileData().levelOfFirstPurchase, 12);
}

TEST_F(PurchaseFlowTest, OnlyABoughtProductIsReportedAndARestoredOneStillReachesItsBuyer)
{
    StartBackend();
    StartDefaultFrameworks();
    StartAnalytics();
    RunUntil(Analytics::IsReady);
    Buy("coins_1");
    // True marks a restored product: its buyer is answered, but no purchase event is sent for it.
    market->OnPurchasedProductSuccess.Invoke({.productId = "coins_1"}, true);
    Buy("coins_2");
    market->OnPurchasedProductSuccess.Invoke({.productId = "coins_2"}, false);
    RunSeconds(1);
    EXPECT_EQ(answers, "got coins_1got coins_2");
    const auto bought = SentEvents("zq_iap_purchased");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["product_id"].AsString(), "coins_2");
}

TEST_F(PurchaseFlowTest, AFailedOrRefusedPurchaseReachesTheBuyer)
{
    Buy("a");
    market->OnPurchasedProductFailure.Invoke(PurchaseFailReason::UserCancelled);
    market->accepts = false;
    // The market refuses at once and no event is raised, yet the failure callback still has to
    // run.
    Buy("b");
    EXPECT_EQ(answers, "failed afailed b");
    EXPECT_FALSE(IsOverlayUp());
}

}

}
