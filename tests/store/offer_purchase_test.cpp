#include "engine/scene/scene_object.h"
#include "kit/canvases.h"
#include "kit/labels.h"
#include "store/purchase/offer_purchase.h"
#include "store/store_test.h"
#include "store/weekly_sale/sale_purchase.h"

namespace Tumbletile
{

namespace
{

class OfferPurchaseTest : public StoreTest
{
protected:
    Ref<OfferPurchase> AddPurchase()
    {
        return SceneObject::Create("Sale")->Add<OfferPurchase>(
            OfferPurchase::Wiring{.storeType = "test_sale", .freeText = "Free"});
    }

    std::function<void()> Count()
    {
        return [this] { ++purchases; };
    }

    int purchases = 0;
};

TEST_F(OfferPurchaseTest, TapsWhileTheSheetIsUpOrAfterThePurchaseBuyNothingMore)
{
    LaunchWithMarket();
    const auto sale = AddPurchase();
    EXPECT_EQ(sale->PriceOf("coins_2").Resolve(), "$2.99");
    sale->Buy("coins_2", Count());
    EXPECT_TRUE(sale->IsBusy());
    sale->Buy("coins_4", Count());
    Tap("SheetBuy");
    RunFrames(3);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(sale->IsDone());

    sale->Buy("coins_2", Count());
    RunFrames(3);
    EXPECT_FALSE(Shows("SheetBuy"));
    EXPECT_EQ(MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases().size(), 1u);

    sale->Rearm();
    sale->Buy("coins_2", Count());
    Tap("SheetBuy");
    RunFrames(3);
    EXPECT_EQ(purchases, 2);
}

TEST_F(OfferPurchaseTest, AFailedPurchaseCanBeTriedAgain)
{
    LaunchWithMarket();
    const auto sale = AddPurchase();
    sale->Buy("coins_2", Count());
    Tap("SheetCancel");
    RunFrames(3);
    EXPECT_FALSE(sale->IsBusy());
    EXPECT_EQ(purchases, 0);

    sale->Buy("coins_2", Count());
    Tap("SheetBuy");
    RunFrames(3);
    EXPECT_EQ(purchases, 1);
}

TEST_F(OfferPurchaseTest, AnUnlistedOfferIsFreeAndTapsBeforeTheMarketIsReadyGrantItOnce)
{
    SetDevice(R"({"billing_start_seconds": 5})");
    LaunchAtHome(14);
    ASSERT_FALSE(MarketManager::ReadyMarket());
    const auto sale = AddPurchase();
    const Ref<Ui::Label> label = Kit::Body(Kit::Canvas("Test", Kit::Layer::Popups), "…");
    sale->StartRoutine(SalePurchase::ShowPrice(label, "unlisted_offer", "Free", {}));
    for (int tap = 0; tap < 3; ++tap)
        sale->Buy("unlisted_offer", Count());
    EXPECT_EQ(purchases, 0);

    RunUntil(StoreUtility::IsReady, "the market");
    RunFrames(2);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(Shows("Free"));
    EXPECT_EQ(MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases().size(), 0u);
}

}

}
