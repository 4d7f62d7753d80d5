/*
 * Launches the game once for each edition and compares the paid offers of its three sales with the
 * market and the store catalogue. Each such offer must be listed, be found in the catalogue and
 * hold as many coins there as the sale itself promises.
 */
#include "challenges/core/sale_item.h"
#include "metagame/config/game_configuration.h"
#include "store/catalogue/catalogue.h"
#include "store/purchase/store_item_info.h"
#include "store/store_test.h"
#include "store/weekly_sale/sale_purchase.h"

namespace Tumbletile
{

namespace
{

class SaleProductsTest : public StoreTest, public testing::WithParamInterface<GameConfig>
{
};

/// An offer that the market does not list is not sold, so that a missing product would take the offer away.
TEST_P(SaleProductsTest, EveryPaidOfferIsListedAndTheCatalogueHoldsItsGoods)
{
    // The edition has to be chosen before the launch, which reads the options.
    Options().launch.config = GetParam();
    LaunchWithMarket();
    const GameConfiguration& game = GameConfiguration::Get();
    std::vector<SaleItem> offers;
    for (const auto& offer : game.puzzleSaleSaleItems.As<PuzzleSaleItemProperties>()->SaleItems)
        offers.push_back(offer);
    for (const auto& offer : game.pickOneSaleSaleItems.As<PickOneSaleItemProperties>()->SaleItems)
        offers.push_back(offer);
    for (const auto& offer : game.endlessSaleSaleItems.As<SaleItemProperties>()->SaleItems)
        offers.push_back(offer);

    int paid = 0;
    for (const SaleItem& offer : offers)
    {
        // An offer without a product id is not bought through the market, so there is nothing to
        // look up.
        if (offer.productId.empty())
            continue;
        ++paid;
        SCOPED_TRACE(offer.productId);
        EXPECT_TRUE(SalePurchase::ListedProduct(offer.productId));
        const StoreSystem::Product* product = StoreUtility::FindProduct(offer.productId);
        ASSERT_TRUE(product);
        EXPECT_TRUE(HasUseForAllOf(*product));
        StoreItemInfo goods;
        goods.FillFrom(*product);
        EXPECT_EQ(goods.coins, CoinsIn(offer.items));
    }
    // Thirteen paid offers in all. Without this count, empty sale lists would pass the loop
    // unnoticed.
    EXPECT_EQ(paid, 4 + 4 + 5);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SaleProductsTest, testing::Values(GameConfig::Iap, GameConfig::Ad));

}

}
