/*
 * Checks the arithmetic behind the endless sale and the puzzle sale without launching the game.
 * For the endless sale that is which offers lie in the row and which one moves in next; for the
 * puzzle sale it is how the board is cut, which picture a week gets and which part of it each
 * piece shows.
 */
#include "runtime/exception.h"
#include "store/endless_sale/endless_sale_chain.h"
#include "store/puzzle_sale/puzzle_sale_panels.h"
#include "store/puzzle_sale/puzzle_sale_piece_cut.h"
#include "store/puzzle_sale/puzzle_sale_shapes.h"
#include "store/puzzle_sale/puzzle_sale_week_loader.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

namespace
{

struct RowCase
{
    // Counts from zero. When it equals `offerCount` all offers have been bought, and the row
    // begins again from the first with `restarts` set.
    int nextToBuy;
    int offerCount;
    std::vector<int> offers;
    bool restarts;
};

class EndlessRowTest : public testing::TestWithParam<RowCase>
{
};

TEST_P(EndlessRowTest, TheRowRunsOnFromTheNextOfferAndWrapsRound)
{
    const RowCase& row = GetParam();
    const EndlessSaleChain::Row made = EndlessSaleChain::RowFrom(row.nextToBuy, row.offerCount);
    EXPECT_EQ(made.offers, row.offers);
    EXPECT_EQ(made.restarts, row.restarts);
}

INSTANTIATE_TEST_SUITE_P(Cases, EndlessRowTest,
                         testing::Values(RowCase{0, 10, {0, 1, 2, 3, 4, 5}, false},
                                         RowCase{7, 10, {7, 8, 9, 0, 1, 2}, false},
                                         RowCase{10, 10, {0, 1, 2, 3, 4, 5}, true},
                                         // A list that has become shorter shows nothing until the sale is reset.
                                         RowCase{12, 10, {}, false},
                                         // Fewer offers than cards, and none.
                                         RowCase{1, 3, {1, 2, 0, 1, 2, 0}, false}, RowCase{0, 0, {}, false}));

TEST(EndlessChainTest, TheOfferThatComesInIsSixOnAndWrapsAsOftenAsItMust)
{
    // The incoming offer is the last of a row of six, five places after the next one to buy: 1 + 5
    // is 6, and 8 + 5 is 13, which wraps to 3 of 10. With a single offer 7 wraps down to 0.
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(1, 10), 6);
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(8, 10), 3);
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(1, 3), 0);
    EXPECT_EQ(EndlessSaleChain::IncomingAfter(2, 1), 0);
    // Runs up to and including 3, where the whole list is bought and the row restarts; there both
    // sides must give 2.
    for (int next = 0; next <= 3; ++next)
        EXPECT_EQ(EndlessSaleChain::IncomingAfter(next, 3), EndlessSaleChain::RowFrom(next, 3).offers.back());
}

TEST(PuzzleSaleShapesTest, TheBoardIsCutIntoTheFourShapesThatFitTogether)
{
    using enum Side;
    // Two pieces a side make four, listed row by row with x running first. Index 2 therefore lies
    // below index 0, and index 3 below index 1.
    const std::vector<Piece> pieces = PuzzleSaleShapes::GenerateNewPieceEdgeData(2);
    ASSERT_EQ(pieces.size(), 4u);
    const std::vector<std::string> names = {"piece [0,0]", "piece [1,0]", "piece [0,1]", "piece [1,1]"};
    const std::vector<MaskCell> cells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (std::size_t index = 0; index < pieces.size(); ++index)
    {
        EXPECT_EQ(pieces[index].PieceName, names[index]);
        EXPECT_EQ(pieces[index].MaskIndex, cells[index]);
    }
    // Neighbours meet knob to hole.
    EXPECT_EQ(pieces[0].Right, PuzzleSaleShapes::GetOppositeSide(pieces[1].Left));
    EXPECT_EQ(pieces[0].Bottom, PuzzleSaleShapes::GetOppositeSide(pieces[2].Top));
    EXPECT_EQ(pieces[1].Bottom, PuzzleSaleShapes::GetOppositeSide(pieces[3].Top));
    EXPECT_EQ(pieces[2].Right, PuzzleSaleShapes::GetOppositeSide(pieces[3].Left));
    // Only shapes that occur on this board have an image, and a piece with knobs on all sides is
    // not one of them.
    EXPECT_THROW(PuzzleSaleShapes::GetImageIndex(Knob, Knob, Knob, Knob), ArgumentOutOfRangeException);
    EXPECT_THROW(PuzzleSaleShapes::GenerateNewPieceEdgeData(3), ArgumentOutOfRangeException);
    // Fewer than two offers make no row at all.
    EXPECT_THROW(PuzzleSaleShapes::GenerateNewPieceEdgeData(0), ArgumentOutOfRangeException);
    // A value outside the enum has no opposite and must throw instead of passing as some side.
    EXPECT_THROW(PuzzleSaleShapes::GetOppositeSide(static_cast<Side>(7)), ArgumentOutOfRangeException);
}

TEST(PuzzleSaleWeeksTest, EachWeekHasItsPictureAndTheMenuStepsRound)
{
    EXPECT_EQ(PuzzleSaleWeekLoader::PathOfWeek(7, 30), "puzzle_sales_bg/7.jpg");
    // Week 0 takes the second argument, here 30. Other weeks are held between 1 and 52, so 53
    // gives 52 and -4 gives 1.
    EXPECT_EQ(PuzzleSaleWeekLoader::PathOfWeek(0, 30), "puzzle_sales_bg/30.jpg");
    EXPECT_EQ(PuzzleSaleWeekLoader::PathOfWeek(53, 30), "puzzle_sales_bg/52.jpg");
    EXPECT_EQ(PuzzleSaleWeekLoader::PathOfWeek(-4, 30), "puzzle_sales_bg/1.jpg");
    // Stepping wraps where the path clamps: below 1 comes 52, and after 52 comes 1.
    EXPECT_EQ(PuzzleSaleDevMenu::SteppedWeek(1, -1), 52);
    EXPECT_EQ(PuzzleSaleDevMenu::SteppedWeek(52, 1), 1);
    EXPECT_EQ(PuzzleSaleDevMenu::SteppedWeek(0, -1), 52);
    EXPECT_EQ(PuzzleSaleDevMenu::SteppedWeek(20, 1), 21);
}

TEST(PuzzleSaleCutTest, EachPieceShowsItsQuarterWithRoomForItsKnobs)
{
    struct Case
    {
        int x, y, maskX, maskY;
        Vector2 mainOffset, maskOffset;
    };
    for (const Case& piece :
         {Case{0, 0, 0, 0, {-0.05f, -0.15f}, {0, 0}}, Case{1, 0, 1, 0, {0.45f, -0.15f}, {0.5f, 0}},
          Case{0, 1, 0, 1, {-0.05f, -0.65f}, {0, -0.5f}}, Case{1, 1, 1, 1, {0.45f, -0.65f}, {0.5f, -0.5f}}})
    {
        // A step right adds 0.5 to the x offset, -0.05 to 0.45, and a step down takes 0.5 from y,
        // -0.15 to -0.65. The mask moves by the same halves from zero.
        const PuzzleSalePieceCut cut = PuzzleSalePieceCut::Of(2, piece.x, piece.y, piece.maskX, piece.maskY);
        EXPECT_NEAR(cut.mainTexOffset.x, piece.mainOffset.x, 1e-6f);
        EXPECT_NEAR(cut.mainTexOffset.y, piece.mainOffset.y, 1e-6f);
        EXPECT_FLOAT_EQ(cut.mainTexTilling.x, 1.2f);
        EXPECT_FLOAT_EQ(cut.mainTexTilling.y, 1.2f);
        EXPECT_EQ(cut.maskTexOffset, piece.maskOffset);
        EXPECT_EQ(cut.maskTexTilling, (Vector2{1, 1}));
    }
}
}

}
