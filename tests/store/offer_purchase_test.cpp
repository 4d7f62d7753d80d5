/*
 * Checks OfferPurchase, the guard between an offer's button and the store, first by itself and
 * then inside three real sales. An offer goes from idle to busy while the sheet is up, and then
 * either to done or, after a cancel, back to idle; Rearm makes a finished one ready for another
 * purchase. The callback passed to Buy counts completed purchases, which the tests compare with
 * the market's log. EarlySaleTest runs the same two scenarios for each sale: a panel opened before
 * the market is ready, and a catalogue that lacks the sale's product.
 */
#include "device/journal.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kit/buttons.h"
#include "kit/canvases.h"
#include "kit/labels.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/purchase/offer_purchase.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/store_test.h"
#include "store/weekly_sale/sale_purchase.h"

namespace Tumbletile
{

namespace
{

class OfferPurchaseTest : public StoreTest
{
protected:
    // Stands on a scene object of its own, so the purchase can be tested without any sale's panel.
    Ref<OfferPurchase> AddPurchase()
    {
        return SceneObject::Create("Sale")->Add<OfferPurchase>(
            OfferPurchase::Wiring{.storeType = "test_sale", .freeText = "Free"});
    }

    // The callback points at the fixture's counter, so a test can tell a finished purchase from a
    // tap that was ignored.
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
    // Ignored because the sheet for coins_2 is still up: the single tap on SheetBuy below ends in
    // one purchase, not two.
    sale->Buy("coins_4", Count());
    Tap("SheetBuy");
    RunFrames(3);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(sale->IsDone());

    // The offer is done, so this call opens no sheet; that lasts until Rearm is called.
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
    // A cancel has to release the busy state, or the second Buy would be ignored like a tap under
    // an open sheet.
    EXPECT_FALSE(sale->IsBusy());
    EXPECT_EQ(purchases, 0);

    sale->Buy("coins_2", Count());
    Tap("SheetBuy");
    RunFrames(3);
    EXPECT_EQ(purchases, 1);
}

TEST_F(OfferPurchaseTest, AnOfferWithoutAProductIsFreeAndTapsBeforeTheMarketIsReadyDoNothing)
{
    SetDevice(R"({"billing_start_seconds": 5})");
    LaunchAtHome(14);
    ASSERT_FALSE(MarketManager::ReadyMarket());
    const auto sale = AddPurchase();
    const Ref<Ui::Button> button = Kit::Button(Kit::Canvas("Test", Kit::Layer::Popups), "Offer", Tone::Go, " ");
    // Arms the button in the background: Forget lets the wait run on while the test goes on to
    // tap.
    SalePurchase::ArmWhenReady({.owner = sale,
                                .button = button,
                                .price = button->Owner()->GetInChildren<Ui::Label>(),
                                .productId = "",
                                .freeText = "Free",
                                .onTap = [sale, this] { sale->Buy("", Count()); }})
        .Forget();
    for (int tap = 0; tap < 3; ++tap)
    {
        // Each round tries both ways in, the button and a direct call to Buy, since both must be
        // closed while the market is not ready.
        button->OnClick.Invoke();
        sale->Buy("", Count());
    }
    EXPECT_TRUE(Shows("PriceWait"));
    EXPECT_FALSE(sale->IsBusy());

    RunUntil(StoreUtility::IsReady, "the market");
    RunFrames(2);
    // The early taps were dropped and not queued, so the market's arrival does not set off a
    // purchase by itself.
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(Shows("PriceWait"));
    EXPECT_TRUE(Shows("Free"));
    button->OnClick.Invoke();
    // The first tap completed the free offer at once, so the second finds it done and the count
    // stays at 1.
    button->OnClick.Invoke();
    EXPECT_EQ(purchases, 1);
    // A free offer calls back without passing through the store, and the log of purchases stays
    // empty.
    EXPECT_EQ(MarketManager::Instance()->GetMarketMementoHolder().LifetimePurchases().size(), 0u);
}

TEST_F(OfferPurchaseTest, AProductThatTheMarketDoesNotListHasNoPriceAndIsNotSold)
{
    LaunchWithMarket();
    const auto sale = AddPurchase();
    EXPECT_EQ(sale->PriceOf("unlisted_offer").Resolve(), "");
    sale->Buy("unlisted_offer", Count());
    // Asked twice to show that a refusal leaves the offer neither busy nor done, which is also why
    // coins_2 can be sold below.
    sale->Buy("unlisted_offer", Count());
    RunFrames(3);
    EXPECT_FALSE(Shows("SheetBuy"));
    EXPECT_FALSE(sale->IsBusy());
    EXPECT_FALSE(sale->IsDone());
    EXPECT_EQ(purchases, 0);
    // What the market lists still sells.
    sale->Buy("coins_2", Count());
    Tap("SheetBuy");
    RunFrames(3);
    EXPECT_EQ(purchases, 1);
}

/// A sale whose panel is opened while the store is still starting.
struct EarlySale
{
    // The preference under which the sale keeps its record, and the JSON written there before the
    // launch.
    const char* recordKey;
    const char* record;
    const char* saleButton;
    const char* panel;
    const char* offerButton;
    // The balance expected after buying the offer once, with the coins set to zero beforehand.
    int coins;
    /// The offer's product.
    const char* productId;
};

class EarlySaleTest : public OfferPurchaseTest, public testing::WithParamInterface<EarlySale>
{
};

TEST_P(EarlySaleTest, ATapBeforeThePriceShowsBuysNothingThenOrAfterThePanelHasClosed)
{
    const EarlySale& sale = GetParam();
    // A Friday and a level at which all three sales are open.
    Options().now = DateTime(2026, 3, 6, 10, 0, 0);
    // Twenty seconds leave room to open the panel, tap twice and close it before the market is
    // ready; the ASSERT below confirms that it is not.
    SetDevice(R"({"billing_start_seconds": 20})");
    Prefs::SetString(sale.recordKey, sale.record);
    LaunchAtHome(50);
    SetAmount("coins", 0);
    Tap(sale.saleButton);
    RunSeconds(1);
    ASSERT_FALSE(MarketManager::ReadyMarket());
    EXPECT_TRUE(Shows("PriceWait"));
    Tap(sale.offerButton);
    Tap(sale.offerButton);
    RunSeconds(1);
    EXPECT_FALSE(Shows("SheetBuy"));
    // The price waits of the closed panel end with its offers, and write to none of their labels.
    Tap("Close");
    Gone(sale.panel);

    RunUntil(StoreUtility::IsReady, "the market");
    RunSeconds(2);
    // No sheet opens once the market is ready, so the taps made on the closed panel have left
    // nothing behind.
    EXPECT_FALSE(Shows("SheetBuy"));
    EXPECT_EQ(Coins(), 0);

    Tap(sale.saleButton);
    RunSeconds(1);
    EXPECT_FALSE(Shows("PriceWait"));
    Buy(sale.offerButton);
    RunSeconds(3);
    EXPECT_EQ(Coins(), sale.coins);
    // One purchase in total: the later one that was meant, and none from the two early taps.
    EXPECT_EQ(Market().Purchases().size(), 1u);
}

/// A remote catalogue that lists a pack of coins and none of the sales' offers.
constexpr const char* SalesLeftOut = R"({"StoreConfig": {"Assortments": [{"AssortmentId": "main", "Products": [
    {"ProductId": "coins_1", "Items": [{"ItemId": "coins", "Count": 300}]}]}]}})";

/// What the labels on the first button of that name read.
std::string PriceOn(const std::string& button)
{
    std::string shown;
    for (const auto& candidate : World::FindAll<Ui::Button>())
    {
        // Panels may keep inactive buttons of the same name, so these are passed over.
        if (candidate->Owner()->Name() != button || !candidate->Owner()->ActiveInHierarchy())
            continue;
        // The texts are joined without a separator, so an empty result means that no label on the
        // button reads anything.
        for (const auto& label : candidate->Owner()->GetAllInChildren<Ui::Label>())
            shown += label->PlainText();
        break;
    }
    return shown;
}

int ReportsNaming(const std::string& productId)
{
    // Looks for the product's name anywhere in the text of a report and counts each report once,
    // however often it is named there.
    return static_cast<int>(std::ranges::count_if(Device::Journal::Read("crash_reports"), [&](const Json& report) {
        return report.ToString().find(productId) != std::string::npos;
    }));
}

TEST_P(EarlySaleTest, AnOfferThatTheCatalogueLeavesOutIsNotSoldAndTheRestOfTheStoreSells)
{
    const EarlySale& sale = GetParam();
    Options().now = DateTime(2026, 3, 6, 10, 0, 0);
    OpenData();
    DataFolder::Write("remote_config.json", SalesLeftOut);
    Prefs::SetString(sale.recordKey, sale.record);
    LaunchWithMarket(50);
    // A precondition: if the product were listed after all, the checks below would say nothing
    // about a missing one.
    ASSERT_FALSE(SalePurchase::ListedProduct(sale.productId));
    SetAmount("coins", 0);
    // Two visits with two taps each make four attempts, so a report sent for each of them would
    // show in the count below.
    for (int visit = 0; visit < 2; ++visit)
    {
        Tap(sale.saleButton);
        RunSeconds(1);
        // The offer waits for a price, as it would for the market.
        EXPECT_TRUE(Shows("PriceWait"));
        EXPECT_EQ(PriceOn(sale.offerButton), "");
        ScrollAndTap(sale.offerButton);
        ScrollAndTap(sale.offerButton);
        RunSeconds(2);
        EXPECT_FALSE(Shows("SheetBuy"));
        Tap("Close");
        Gone(sale.panel);
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(Market().Purchases().empty());
    // One report for the product in spite of the four taps and the reopened panel.
    EXPECT_EQ(ReportsNaming(sale.productId), 1);

    Tap("StoreTab");
    Buy("Buy_coins_1");
    Tap("PurchaseOk");
    // The 300 coins are those of coins_1 in the catalogue above, so the remote list is in force
    // and its one product still sells.
    EXPECT_EQ(Coins(), 300);
}

// The endless sale starts with one piece claimed, because its first offer is free and would need
// no product; the next one is endless_sale_1. The last argument names each case after its button,
// which has to be unique and made up of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    BySale, EarlySaleTest,
    testing::Values(EarlySale{PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})", "PuzzleSaleButton",
                              "PuzzleSalePanel", "PuzzleSaleBuy1", 500, "puzzle_sale_1"},
                    EarlySale{EndlessSaleDataManager::KEY_FOR_SAVE,
                              R"({"FirstTimeShowing": false, "PiecesClaimed": 1})", "EndlessSaleButton",
                              "EndlessSalePanel", "EndlessSaleBuy", 600, "endless_sale_1"},
                    EarlySale{PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})", "PickOneSaleButton",
                              "PickOneSalePanel", "PickOneOffer2", 2000, "pick_one_sale_2"}),
    [](const testing::TestParamInfo<EarlySale>& info) { return std::string(info.param.saleButton); });

}

}
