/*
 * Follows the weekly puzzle sale, in which four pieces are sold in turn and the completed picture
 * pays a prize. The tests store a record of the pieces claimed, launch, open the board and buy,
 * then compare the record with what the board shows. The fixture reads the board from the scene
 * itself: pieces placed, marks ticked, bar filled and buttons that take a tap. These four views
 * have to agree with one another and with the record. Other tests cover the change of week, a slow
 * market, damaged records and the testers' menu.
 */
#include "engine/render/bitmap.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "metagame/clock/app_time.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_creator.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_sprite_controller.h"
#include "store/puzzle_sale/puzzle_sale_machine.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "store/puzzle_sale/puzzle_sale_week_loader.h"
#include "store/store_test.h"
#include "support/log_recorder.h"
#include "support/stored_member.h"
#include "ui_toolkit/helpers/texture_2d_helper.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int Level = 30;

// The static helpers search the live scene by object name, so renaming an object in the board's
// layout changes what they find without any compile error.
class PuzzleSaleTest : public StoreTest
{
protected:
    /// The player has joined this week's sale, and has bought so many pieces.
    void LaunchWithSale(int piecesClaimed = 0)
    {
        OpenData();
        // The record has no end time or week, since the launch is expected to take it as belonging
        // to the current window. The pieces claimed this way pay no coins.
        Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE,
                         Format(R"({{"FirstTimeShowing": false, "PiecesClaimed": {0}}})", piecesClaimed));
        LaunchWithMarket(Level);
        SetAmount("coins", 0);
        Tap("PuzzleSaleButton");
        RunSeconds(1);
    }

    static PuzzleSaleDataManager& Record() { return *PuzzleSaleDataManager::Get(); }

    /// How many pieces show their part of the picture.
    static int PlacedPieces()
    {
        // Pieces still hidden are included in the search and then filtered out by their activity
        // in the hierarchy, so a piece under an inactive parent isn't counted.
        return static_cast<int>(
            std::ranges::count_if(World::FindAll<Ui::Image>(Inactive::Include), [](const auto& image) {
                return image->Owner()->Name() == "PiecePicture" && image->Owner()->ActiveInHierarchy();
            }));
    }

    /// How many marks along the bar are ticked.
    static int TickedMarks()
    {
        return static_cast<int>(
            std::ranges::count_if(World::FindAll<Ui::Image>(Inactive::Include), [](const auto& image) {
                // The parent's name keeps out tick icons that belong to other parts of the screen.
                return image->GetSprite().Name().ends_with("icons/tick") && image->Owner()->ActiveInHierarchy() &&
                       image->Owner()->Parent()->Name() == "CheckPoint";
            }));
    }

    /// How far the bar towards the prize is filled.
    static float BarFilled()
    {
        for (const auto& image : World::FindAll<Ui::Image>())
        {
            // Other bars may use the same object names, so the image must also lie under the
            // sale's machine.
            if (image->Owner()->Name() == "Fill" && image->Owner()->Parent()->Name() == "ProgressBar" &&
                image->Owner()->IsChildOf(World::Find<PuzzleSaleMachine>()->Owner()))
                return image->FillAmount();
        }
        // No valid fill is negative, so a missing bar fails the comparison and can't pass for an
        // empty one.
        return -1;
    }

    /// The numbers of the pieces that are on offer and take a tap.
    static std::vector<int> BuyablePieces()
    {
        std::vector<int> numbers;
        for (int number = 1; number <= PuzzleSaleMachine::Pieces; ++number)
        {
            for (const auto& button : World::FindAll<Ui::Button>(Inactive::Include))
            {
                // A number is added once per matching button. A piece with two live buttons would
                // therefore appear twice and fail the comparison with a single number.
                if (button->Owner()->Name() == "PuzzleSaleBuy" + ToText(number) &&
                    button->Owner()->ActiveInHierarchy() && button->IsInteractable())
                    numbers.push_back(number);
            }
        }
        return numbers;
    }

    // Calls the handler even where a tap would not get through, which lets a test try a piece that
    // isn't on offer yet.
    static void Click(const std::string& name)
    {
        for (const auto& button : World::FindAll<Ui::Button>())
        {
            if (button->Owner()->Name() == name)
                button->OnClick.Invoke();
        }
    }
};

TEST_F(PuzzleSaleTest, ItsPopupAfterAWonLevelOpensTheBoardOnceAWindow)
{
    // The popup is tied to winning a level, so the launch alone must not put the sale's button on
    // the home screen.
    LaunchWithMarket(26);
    EXPECT_FALSE(Shows("PuzzleSaleButton"));
    PlayUntil([&] { return Shows("PuzzleSaleBuy1"); }, "the sale");
    EXPECT_FALSE(Record().GetFirstTimeShowing());
    Tap("Close");
    GoHome();
    Until("PuzzleSaleButton");
    // The first showing was used up by the popup above, so a second one is refused within the same
    // window.
    EXPECT_FALSE(PuzzleSaleController::Get()->HandlePopupToShow());
}

TEST_F(PuzzleSaleTest, EachPieceShowsItsCoinsAndOnlyTheDiscountedOnesTheirDiscount)
{
    LaunchWithSale();
    for (const char* coins : {"1000", "1500", "2500"})
        EXPECT_TRUE(Shows(coins)) << coins;
    for (const char* discount : {"30% OFF", "40% OFF", "50% OFF"})
        EXPECT_TRUE(Shows(discount)) << discount;
    // The first piece has no discount and must show no label for it. This relies on Shows matching
    // the whole text, as "30% OFF" also ends in "0% OFF".
    EXPECT_FALSE(Shows("0% OFF"));
}

TEST_F(PuzzleSaleTest, PiecesAreBoughtInTurnAndTheLastPaysThePrizeOnce)
{
    LaunchWithSale();
    // The second piece is clicked before the first is bought, and no purchase sheet may open for
    // it.
    Click("PuzzleSaleBuy2");
    RunSeconds(1);
    EXPECT_FALSE(Shows("SheetBuy"));

    EXPECT_EQ(BuyablePieces(), std::vector{1});
    for (int bought = 1; bought <= PuzzleSaleMachine::Pieces; ++bought)
    {
        Buy("PuzzleSaleBuy" + ToText(bought));
        // Gives the piece time to turn over and the bar time to fill before the board is read.
        RunSeconds(3);
        SCOPED_TRACE(Format("{0} bought", bought));
        EXPECT_EQ(PlacedPieces(), bought);
        EXPECT_EQ(TickedMarks(), bought);
        // Four pieces make a quarter each: after the third purchase the bar stands at 0.75, and
        // after the fourth at 1.
        EXPECT_FLOAT_EQ(BarFilled(), 0.25f * static_cast<float>(bought));
        // After the last piece there is no next one to offer, so the check stops one short.
        if (bought < PuzzleSaleMachine::Pieces)
            EXPECT_EQ(BuyablePieces(), std::vector{bought + 1});
    }
    Tap("PuzzleSalePrizeCollect");
    // The pieces pay 500, 1000, 1500 and 2500 coins, 5500 together, and the prize comes on top
    // once it is collected.
    EXPECT_EQ(Coins(), 500 + 1000 + 1500 + 2500 + PuzzleSaleMachine::PrizeCoins);
    EXPECT_EQ(Record().GetPiecesClaimed(), 4);
    EXPECT_TRUE(Record().GetIsCompleted());
    // All that was bought flies off together once the panel closes.
    EXPECT_EQ(CoinsIn(PuzzleSaleController::Get()->GetRewardsReceivedCache()), Coins());

    // Shown again, the whole puzzle pays nothing more.
    World::Find<PuzzleSaleMachine>()->SetCheckPoints(4);
    Tap("Close");
    GoHome();
    EXPECT_EQ(Coins(), 500 + 1000 + 1500 + 2500 + PuzzleSaleMachine::PrizeCoins);
    EXPECT_FALSE(Shows("PuzzleSaleButton"));
}

TEST_F(PuzzleSaleTest, ReopenedWithThreeBoughtTheBoardShowsThemAtOnceAndSellsOnlyTheFourth)
{
    LaunchWithSale(3);
    // No purchase runs in this launch, so the three pieces come from the record and must be in
    // place when the board opens.
    EXPECT_EQ(PlacedPieces(), 3);
    EXPECT_EQ(TickedMarks(), 3);
    EXPECT_FLOAT_EQ(BarFilled(), 0.75f);
    EXPECT_EQ(BuyablePieces(), std::vector{4});
}

TEST_F(PuzzleSaleTest, TheBoardShowsThePictureOfTheWeekThatItsRecordKeeps)
{
    OpenData();
    Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "WeekIndex": 7})");
    LaunchWithMarket(Level);
    Tap("PuzzleSaleButton");
    RunSeconds(1);
    // Pictures are compared as 8 by 8 bitmaps, which is enough to tell them apart. A missing
    // sprite gives an empty bitmap, which doesn't equal a drawn one.
    const auto small = [](const Sprite& picture) { return picture ? picture.Rasterize({8, 8}) : Bitmap(); };
    const Bitmap week = small(LocalAssetsBackgroundLoader::GetTextureFromPath("puzzle_sales_bg/7.jpg"));
    // Guards the test itself: if the seventh week's picture were the same as the current week's,
    // the checks below couldn't tell which of the two the board had loaded.
    ASSERT_NE(week, small(LocalAssetsBackgroundLoader::GetTextureFromPath(
                        PuzzleSaleWeekLoader::PathOfWeek(0, AppTime::Get()->GetCurrentWeekIndex()))));
    int faces = 0;
    for (const auto& layer : World::FindAll<PuzzleSaleJigsawSpriteController>(Inactive::Include))
    {
        // Only the face takes the picture; the layers behind it keep their own.
        const bool face = layer->Owner()->Name() == "PiecePicture";
        // Checks both directions at once: a face without the week's picture fails, and so does a
        // backing layer that has it.
        EXPECT_EQ(small(layer->Cut().picture) == week, face) << layer->Owner()->Name();
        faces += face;
    }
    // Without this count the loop would also pass if no face had been found at all.
    EXPECT_EQ(faces, PuzzleSaleMachine::Pieces);
}

TEST_F(PuzzleSaleTest, APuzzleCompletedInAnEarlierWeekIsOfferedAfreshWithThisWeeksPicture)
{
    // Completed in the window that ended at this Monday's midnight, with the picture of a summer's week.
    OpenData();
    // The stored end lies in the past at launch, so the whole record is reset: pieces, completion,
    // first showing and the week of the picture.
    Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE,
                     Format(R"({{"EventEndTime": {0}, "FirstTimeShowing": false, "PiecesClaimed": 4, "WeekIndex": 30,
                                 "IsCompleted": true}})",
                            DateTime(2026, 3, 2, 0, 0, 0).Ticks()));
    LaunchWithMarket(Level);
    EXPECT_EQ(Record().GetPiecesClaimed(), 0);
    EXPECT_FALSE(Record().GetIsCompleted());
    EXPECT_TRUE(Record().GetFirstTimeShowing());
    EXPECT_EQ(Record().GetWeekIndex(), AppTime::Get()->GetCurrentWeekIndex());
}

TEST_F(PuzzleSaleTest, ACompletedPuzzleStaysOffTheHomeScreenForTheRestOfItsWeek)
{
    OpenData();
    // The stored end is the coming Monday's midnight, so the window is still open. The completed
    // record must be kept, and it keeps the button away.
    Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE,
                     Format(R"({{"EventEndTime": {0}, "FirstTimeShowing": false, "PiecesClaimed": 4,
                                 "IsCompleted": true}})",
                            DateTime(2026, 3, 9, 0, 0, 0).Ticks()));
    LaunchWithMarket(Level);
    RunSeconds(2);
    EXPECT_FALSE(Shows("PuzzleSaleButton"));
    EXPECT_TRUE(Record().GetIsCompleted());
}

TEST_F(PuzzleSaleTest, TheBoardClosesWhenItsWeekEndsUnderItAndTheNextWeekStartsEmpty)
{
    // One minute before the week ends on Sunday night. The 90 seconds run below therefore carry
    // the open board past midnight.
    Options().now = DateTime(2026, 3, 8, 23, 59, 0);
    LaunchWithSale(2);
    Until("PuzzleSalePanel");
    RunSeconds(90);
    Gone("PuzzleSalePanel");
    EXPECT_EQ(Record().GetPiecesClaimed(), 0);
    EXPECT_TRUE(Record().GetFirstTimeShowing());
}

TEST_F(PuzzleSaleTest, ABoardOpenedAgainBeforeTheMarketAnswersWaitsForItsOwnPrices)
{
    // The market needs 30 seconds to start, which leaves time to open the board, close it and open
    // it again before any price is known.
    SetDevice(R"({"billing_start_seconds": 30})");
    Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})");
    LaunchAtHome(Level);
    Tap("PuzzleSaleButton");
    RunSeconds(1);
    Tap("Close");
    Gone("PuzzleSalePanel");
    // If the market were ready by now, the second board would have its prices at once and the test
    // would prove nothing.
    ASSERT_FALSE(StoreUtility::IsReady());
    Tap("PuzzleSaleButton");
    RunUntil(StoreUtility::IsReady, "the market");
    RunSeconds(1);
    for (int number = 1; number <= PuzzleSaleMachine::Pieces; ++number)
    {
        int prices = 0;
        for (const auto& button : World::FindAll<Ui::Button>())
        {
            if (button->Owner()->Name() != "PuzzleSaleBuy" + ToText(number))
                continue;
            // Counts the visible labels with a digit in them. A button left without its price
            // gives 0, and one that shows two gives 2.
            for (const auto& label : button->Owner()->GetAllInChildren<Ui::Label>())
                prices += label->Owner()->ActiveInHierarchy() &&
                          label->Text().find_first_of("0123456789") != std::string::npos;
        }
        EXPECT_EQ(prices, 1) << number;
    }
}

TEST_F(PuzzleSaleTest, TheTestersMenuStepsRoundTheWeeksPicturesAndStartsTheSaleAfresh)
{
    SetDevice(R"({"test_device": true})");
    Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE,
                     R"({"FirstTimeShowing": false, "PiecesClaimed": 2, "WeekIndex": 1})");
    LaunchWithMarket(Level);
    Tap("DevTabs");
    Tap("Sales");
    Tap("LowerPuzzleWeek");
    // The record starts at week 1, so one step down wraps to 52, and the step up that follows
    // wraps back to 1.
    EXPECT_EQ(Record().GetWeekIndex(), 52);
    Until("52");
    Tap("HigherPuzzleWeek");
    EXPECT_EQ(Record().GetWeekIndex(), 1);
    Tap("ResetPuzzleSale");
    EXPECT_EQ(Record().GetPiecesClaimed(), 0);
    EXPECT_TRUE(Record().GetFirstTimeShowing());
    // The reset also drops the picture chosen through the menu and returns to the current week's.
    EXPECT_EQ(Record().GetWeekIndex(), AppTime::Get()->GetCurrentWeekIndex());
}

TEST_F(PuzzleSaleTest, ThePurchaseBlockerComesDownHoweverItsShowEnds)
{
    LaunchWithSale(1);
    Buy("PuzzleSaleBuy2");
    const auto sale = PuzzleSaleController::Get();
    // The block is up while the bought piece is shown. No time is run between the purchase and
    // this check, since the show would otherwise finish.
    EXPECT_TRUE(sale->IsGameBlocked());
    // The board goes while the piece still turns over.
    World::Find<PuzzleSaleJigsawCreator>()->ReleaseActivePieces();
    RunSeconds(3);
    EXPECT_FALSE(sale->IsGameBlocked());
    EXPECT_EQ(Record().GetPiecesClaimed(), 2);
    // The second piece alone pays here; the first came from the record.
    EXPECT_EQ(Coins(), 1000);
}

// Runs the fixture once per damaged value, with the edition, the member and the value taken from
// the parameter.
class PuzzleSaleDamagedEndTest : public PuzzleSaleTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(PuzzleSaleDamagedEndTest, IsReportedOnceAndThePiecePaidForStaysInThisWindow)
{
    // The edition has to be chosen before the first launch, as both launches run with it.
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        LaunchWithSale();
        Buy("PuzzleSaleBuy1");
        RunSeconds(3);
        ASSERT_EQ(Record().GetPiecesClaimed(), 1);
    });
    // An hour away keeps the next launch in the same window, so a lost piece could only be due to
    // the damaged end and not to a new week.
    StayAway(TimeSpan::FromHours(1));
    OpenData();
    // Replaces one member of the record that the game itself stored, leaving the claimed piece as
    // it was.
    SetStoredMember(PuzzleSaleDataManager::KEY_FOR_SAVE, GetParam().member, GetParam().value);
    // Created ahead of the launch, because the damage is reported while the record is being
    // loaded.
    const LogRecorder log;
    LaunchWithMarket(Level);
    EXPECT_EQ(log.Count("PUZZLE_SALE_SAVE_KEY is damaged"), 1);
    EXPECT_EQ(Record().GetPiecesClaimed(), 1);
    EXPECT_TRUE(PuzzleSaleController::Get()->IsEventPeriodActive());
    Tap("PuzzleSaleButton");
    RunSeconds(1);
    EXPECT_EQ(PlacedPieces(), 1);
    EXPECT_EQ(BuyablePieces(), std::vector{2});
}

// The end time is damaged with two negative values and with the largest int, so both a value below
// the valid range and an implausible positive one are covered.
INSTANTIATE_TEST_SUITE_P(Ends, PuzzleSaleDamagedEndTest,
                         testing::ValuesIn(DamagedMembers({"EventEndTime"}, {-1, -5, std::numeric_limits<int>::max()})),
                         NameOfDamagedMember);

TEST_F(PuzzleSaleTest, ABoardForAnyOtherNumberOfOffersThanFourIsRefusedPlainly)
{
    LaunchWithMarket(Level);
    // The board isn't open, so the creator is looked up among the inactive objects too.
    const auto creator = World::Find<PuzzleSaleJigsawCreator>(Inactive::Include);
    const auto& offers = PuzzleSaleProperties::piecesDetails().SaleItems;
    // The copies below are cut from this list and assume four entries in it, so the test stops
    // here if the number changes.
    ASSERT_EQ(offers.size(), 4u);
    for (const std::size_t count : {0, 1, 3, 5})
    {
        // The cap at 4 keeps the end of the copy inside the list. For a count of 5, all four
        // offers are taken and the first is added again.
        std::vector<PuzzleSaleSaleItem> some(offers.begin(), offers.begin() + std::min<std::size_t>(count, 4));
        if (count > 4)
            some.push_back(offers.front());
        EXPECT_THROW(creator->CreateNewJigsawBoard(some, PuzzleSaleController::Get()), ArgumentOutOfRangeException)
            << count;
    }
}

}

}
