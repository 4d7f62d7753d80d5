/*
 * Checks the endless sale, a chain of offers bought one after another within a weekly window. A
 * test writes a saved record and a date before the launch, opens the row from the home screen, and
 * then compares the record, the row of pieces and the coins. PiecesClaimed ties these together: it
 * is the index of the first offer in the row, and each purchase moves it on by one.
 */
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/endless_sale/endless_sale_machine.h"
#include "store/endless_sale/endless_sale_piece.h"
#include "store/endless_sale/endless_sale_properties.h"
#include "store/store_test.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int Level = 50;

class EndlessSaleTest : public StoreTest
{
protected:
    /// On a Friday, in the sale's window.
    void WriteRecord(const std::string& json)
    {
        // The date and the record have to be in place before the launch, and the data is opened
        // first so that the preference can be written.
        Options().now = DateTime(2026, 3, 6, 10, 0, 0);
        OpenData();
        Prefs::SetString(EndlessSaleDataManager::KEY_FOR_SAVE, json);
    }

    static EndlessSaleDataManager& Record() { return *EndlessSaleDataManager::Get(); }
};

// The record's window ended on Monday the 2nd and the launch is on Friday the 6th, so its three
// claimed pieces belong to a window that is over.
TEST_F(EndlessSaleTest, AWindowThatFollowsAnEarlierOneStartsTheChainAgain)
{
    // Left in the window that ended at this Monday's midnight.
    WriteRecord(Format(R"({{"EventEndTime": {0}, "FirstTimeShowing": false, "PiecesClaimed": 3}})",
                       DateTime(2026, 3, 2, 0, 0, 0).Ticks()));
    LaunchWithMarket(Level);
    EXPECT_EQ(Record().GetPiecesClaimed(), 0);
    EXPECT_TRUE(Record().GetFirstTimeShowing());
}

TEST_F(EndlessSaleTest, OnceTheWholeListIsBoughtTheRowStartsAgainFromItsFirstOffer)
{
    const int offers = static_cast<int>(EndlessSaleProperties::piecesDetails().SaleItems.size());
    // A count equal to the size of the list is one past the last index; opening the row has to
    // bring it back to 0.
    WriteRecord(Format(R"({{"FirstTimeShowing": false, "PiecesClaimed": {0}}})", offers));
    LaunchWithMarket(Level);
    SetAmount("coins", 0);
    Tap("EndlessSaleButton");
    RunSeconds(1);
    EXPECT_EQ(Record().GetPiecesClaimed(), 0);
    // The first offer of the list is free.
    ScrollAndTap("EndlessSaleBuy");
    RunSeconds(3);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Record().GetPiecesClaimed(), 1);
}

TEST_F(EndlessSaleTest, AnOfferOfFourGoodsShowsAChestInPlaceOfItsRowOfGoods)
{
    WriteRecord(R"({"FirstTimeShowing": false})");
    LaunchWithMarket(Level);
    Tap("EndlessSaleButton");
    RunSeconds(1);
    // Offers 0 to 5, of which the last has four goods.
    const auto shown = [](const auto& components, const auto& isIt) {
        return std::ranges::count_if(components, [&](const auto& component) {
            const auto object = component->Owner();
            return object->ActiveInHierarchy() && object->Parent() && object->Parent()->Name() == "EndlessSaleCard" &&
                   isIt(*component);
        });
    };
    EXPECT_EQ(shown(World::FindAll<Ui::Image>(),
                    [](const Ui::Image& image) { return image.GetSprite().Name().ends_with("icons/level_chest"); }),
              1);
    // Five rows of goods and one chest make up the six offers, so the chest stands in for a row
    // and is not added to it.
    EXPECT_EQ(
        shown(World::FindAll<Ui::RowLayout>(), [](const Ui::RowLayout& row) { return row.Owner()->Name() == "Goods"; }),
        5);
}

TEST_F(EndlessSaleTest, TheRowRunsRoundTheEndOfTheListAndTakesInTheOfferSixOn)
{
    WriteRecord(R"({"FirstTimeShowing": false, "PiecesClaimed": 5})");
    LaunchWithMarket(Level);
    Tap("EndlessSaleButton");
    RunSeconds(1);
    const auto row = [] {
        std::vector<int> offers;
        for (const auto& piece : World::Find<EndlessSaleMachine>()->ActivePieces())
            offers.push_back(piece->Index());
        return offers;
    };
    // The list has eight offers and the row shows six, each index taken modulo eight: from 5 the
    // last one is (5 + 5) % 8 = 2.
    EXPECT_EQ(row(), (std::vector{5, 6, 7, 0, 1, 2}));
    EXPECT_EQ(Record().GetPiecesClaimed(), 5);
    Buy("EndlessSaleBuy");
    RunSeconds(3);
    EXPECT_EQ(Record().GetPiecesClaimed(), 6);
    // Offer 5 has left and the one six places after it has come in: (5 + 6) % 8 = 3.
    EXPECT_EQ(row(), (std::vector{6, 7, 0, 1, 2, 3}));
}

TEST_F(EndlessSaleTest, TheRowClosesWhenItsWindowEndsUnderItAndTheChainStartsAgain)
{
    // The last minute of the window, which ends at Monday's midnight.
    Options().now = DateTime(2026, 3, 8, 23, 59, 0);
    OpenData();
    Prefs::SetString(EndlessSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "PiecesClaimed": 3})");
    LaunchWithMarket(Level);
    Tap("EndlessSaleButton");
    Until("EndlessSalePanel");
    // Ninety seconds from 23:59 run past midnight while the panel is open.
    RunSeconds(90);
    Gone("EndlessSalePanel");
    EXPECT_EQ(Record().GetPiecesClaimed(), 0);
    EXPECT_FALSE(Shows("EndlessSaleButton"));
}

TEST_F(EndlessSaleTest, AllThatIsBoughtWhileTheRowIsOpenFliesOffTogether)
{
    WriteRecord(R"({"FirstTimeShowing": false, "PiecesClaimed": 1})");
    LaunchWithMarket(Level);
    // The balance starts at zero, so that at the end it equals what the purchases brought.
    SetAmount("coins", 0);
    Tap("EndlessSaleButton");
    RunSeconds(1);
    for (int offer = 0; offer < 2; ++offer)
    {
        Buy("EndlessSaleBuy");
        RunSeconds(3);
    }
    EXPECT_EQ(Record().GetPiecesClaimed(), 3);
    int coins = 0;
    for (const BaseReward& reward : EndlessSaleController::Get()->GetRewardsReceivedCache())
    {
        for (const auto& content : reward.rewardContents)
            coins += content.itemIdToReward.itemId == "coins" ? content.rewardAmount : 0;
    }
    // The cache has to hold the rewards of both purchases; if it kept the last one alone, its sum
    // would fall short of the balance.
    EXPECT_EQ(coins, Coins());
}

}

}
