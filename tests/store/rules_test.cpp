/*
 * Checks the store's small rules one at a time, mostly by calling a calculation directly with
 * chosen values and comparing the result, without starting a game. The revenue test also goes
 * through the shared event manager and the stored preferences, so its steps depend on their order.
 * The last test runs inside the engine, because the simulated market needs a scene object to be
 * initialised on.
 */
#include "app_core/events/event_manager.h"
#include "engine/storage/prefs.h"
#include "scenes/store/coin_video_allowance.h"
#include "scenes/store/store_item.h"
#include "store/catalogue/catalogue.h"
#include "store/market/editor_market.h"
#include "store/market/product.h"
#include "store/market/product_converter.h"
#include "store/spender/user_profile.h"
#include "store/statistics/statistics.h"
#include "store/vip/views/vip_full_popup_view.h"
#include "support/engine_test.h"

namespace Tumbletile
{

namespace
{

TEST(CurrencyFormatter, PutsTheCurrencyWhereTheStoreDoes)
{
    struct Case
    {
        const char* storeText;
        const char* symbol;
        const char* doubled;
    };
    for (const auto& [storeText, symbol, doubled] : {
             // The amount comes from `localizedPrice`, 4.99 doubled to 9.98, and the store's text
             // only decides where the currency stands and how it is written. Where the text holds
             // the ISO code, that is kept rather than the symbol, and without a known symbol the
             // bare number is left.
             Case{"$4.99", "$", "$9.98"},
             Case{"4.99\u00A0$", "$", "9.98 $"},
             Case{"USD 4.99", "$", "USD 9.98"},
             Case{"4.99", "$", "9.98"},
             Case{"$4.99", "", "9.98"},
         })
    {
        const Core::Product product = {.localizedPriceString = storeText,
                                       .localizedPrice = Decimal(499, 2),
                                       .isoCurrencyCode = "USD",
                                       .currencySymbol = symbol};
        EXPECT_EQ(product.Formatter().FormatPriceAsLocalizedStringWithFactor(2), doubled) << storeText;
    }
}

TEST(ProductConverter, KeepsOnlyKnownFailureReasons)
{
    using ProductConverter::ToMlPurchaseFailReason;
    EXPECT_EQ(ToMlPurchaseFailReason(Device::BillingFailure::PaymentDeclined), PurchaseFailReason::PaymentDeclined);
    // Numbers above and below the known reasons must both become Unknown, so checking one end of
    // the range is not enough.
    EXPECT_EQ(ToMlPurchaseFailReason(static_cast<Device::BillingFailure>(9)), PurchaseFailReason::Unknown);
    EXPECT_EQ(ToMlPurchaseFailReason(static_cast<Device::BillingFailure>(-1)), PurchaseFailReason::Unknown);
}

TEST(Catalogue, FillsInDefaultsSkipsNullsAndKeepsRepeats)
{
    // The product gives no type and its item no count, so both must be filled in. "s" stands in
    // both subscription lists and is kept twice, which makes three products: a, s, s.
    const auto config = FromJsonText<StoreSystem::Config>(R"({"Assortments": [null, {
        "Products": [null, {"ProductId": "a", "Items": [{"ItemId": "coins"}]}],
        "Subscriptions": ["s"], "LinkedSubscriptions": [["s"]]}]})");
    const ProductList products = config.MarketProducts();
    ASSERT_EQ(products.size(), 3u);
    EXPECT_TRUE(products[0]->IsConsumable());
    EXPECT_TRUE(products[2]->IsSubscription());
    EXPECT_EQ(StoreSystem::FindProduct(config.assortments, "a")->items.at(0).count, 1);
}

TEST(SpenderLists, GoByTheLastPartOfTheIdAndPreferTheHighList)
{
    // The first list is for low spenders, the second for high ones. "shop.pack.small" is looked up
    // as "small", while "small.other" is looked up as "other", which neither list holds.
    const SpenderLists lists = {{"small", "both"}, {"both"}};
    EXPECT_EQ(lists.CategoryOf("shop.pack.small"), UserCategory::LowSpender);
    EXPECT_EQ(lists.CategoryOf("both"), UserCategory::HighSpender);
    EXPECT_EQ(lists.CategoryOf("small.other"), UserCategory::BoughtNothing);
}

TEST(Statistics, AddsHundredthsRoundedToEvenAndSurvivesADamagedRecord)
{
    // Written before the totals are fetched, so that they meet a text they cannot read and must
    // still count from zero.
    Prefs::SetString(MarketEventHandler::DATA_KEY, "not a record");
    MarketEventHandler& totals = Statistics::Instance().MarketStatistics();
    for (const Decimal price : {Decimal(499, 2), Decimal(125, 3), Decimal(135, 3)})
        EventManager::Instance().EmitOnProductPurchased({.localPrice = price, .localCurrency = "EUR"});
    // In hundredths the prices are 499, 12.5 and 13.5. Halves go to the even neighbour, 12 and 14,
    // which gives 525; rounding halves up would give 526.
    EXPECT_EQ(totals.CumulativeIapRevenue(), 499 + 12 + 14);
    // The new handler heard none of the three events, so it can only match if the totals were
    // stored as they changed.
    EXPECT_EQ(MarketEventHandler(EventManager::Instance()).DumpData(), totals.DumpData());
}

TEST(VipSaving, IsTruncatedAndNeedsBothPrices)
{
    const auto saving = VipFullPopupView::CalculateSavingPercentage;
    // Twelve times 9.99 is 119.88, and 59.99 saves 49.96 percent of that, which is cut to 49 and
    // not rounded to 50. In the next case 11 against 12 saves 8.33 percent, written with two
    // digits.
    EXPECT_EQ(saving(Decimal(999, 2), Decimal(5999, 2)), "49");
    EXPECT_EQ(saving(1, 11), "08");
    EXPECT_FALSE(saving(0, 60));
    EXPECT_FALSE(saving(10, 0));
}

TEST(StoreItem, WritesMinutesAsHoursAndMinutes)
{
    // A part that is zero is left out, so there is neither "0h 59m" nor "1h 0m".
    EXPECT_EQ(StoreItem::FormatMinutesToHoursAndMinutes(59), "59m");
    EXPECT_EQ(StoreItem::FormatMinutesToHoursAndMinutes(60), "1h");
    EXPECT_EQ(StoreItem::FormatMinutesToHoursAndMinutes(61), "1h 1m");
}

TEST(ProductKey, IsWhatFollowsTheLastDot)
{
    // Underscores belong to the key. An id with a prefix, such as "ad.bundle_small", therefore
    // shares its key with a plain "bundle_small".
    EXPECT_EQ(ProductKey("a.b.coins_pack_2"), "coins_pack_2");
    EXPECT_EQ(ProductKey("ad.bundle_small"), "bundle_small");
    EXPECT_EQ(ProductKey("coins_1"), "coins_1");
}

TEST(CoinVideoAllowance, TenVideosUseUpTwoHours)
{
    const DateTime start(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc);
    // The tenth video exhausts the allowance, and only until 120 minutes after the start: 119.5 is
    // still inside, 120 is already outside.
    EXPECT_FALSE((CoinVideoAllowance{start, 9, start}.IsExhausted(start)));
    EXPECT_TRUE((CoinVideoAllowance{start, 10, start}.IsExhausted(start.AddMinutes(119.5))));
    EXPECT_FALSE((CoinVideoAllowance{start, 10, start}.IsExhausted(start.AddMinutes(120))));
    EXPECT_FALSE((CoinVideoAllowance{DateTime(), 10, std::nullopt}.IsExhausted(start))) << "no period has begun";
    EXPECT_FALSE((CoinVideoAllowance{start, 10, start}.IsExhausted(start.AddMinutes(-1))))
        << "nor one that begins later";
}

TEST_F(EngineTest, TheSimulatedMarketSellsAnythingAtOnce)
{
    struct Register : Tracked, IMarketConsumableRegister
    {
        std::vector<std::string> applied;

        bool ApplyConsumable(const std::string& productId) override
        {
            applied.push_back(productId);
            return true;
        }
    } goods;
    EditorMarket market;
    market.SetConsumableRegister(&goods);
    market.Initialize(*SceneObject::Create("Host")->Add<Ui::CanvasGroup>(),
                      {std::make_shared<Core::Product>(Core::Product{"vip", ProductType::Subscription})});
    EXPECT_FALSE(market.IsSubscriptionActive("vip"));

    market.PurchaseProduct("vip");
    // Purchases finish within the call, as no frames are run before the checks. An id that was
    // never listed reaches the register too, but does not join the available names.
    market.PurchaseProduct("unlisted");
    EXPECT_TRUE(market.IsSubscriptionActive("vip"));
    EXPECT_EQ(goods.applied, (std::vector<std::string>{"vip", "unlisted"}));
    EXPECT_EQ(market.AvailableProductNames(), std::vector<std::string>{"vip"});
}

}

}
