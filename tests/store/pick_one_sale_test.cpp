/*
 * Plays the weekly pick-one sale through the running game, from the popup after a won level to the
 * purchase that ends the sale. A typical test stores a record under the manager's save key,
 * launches, opens the offers and buys through the market sheet. It then reads the result from the
 * coins, the market's purchases, the record and the home screen button. The stored record has to
 * be in place before the launch, because the game takes up its state there. Time matters as well:
 * several tests set the clock or stay away to move in or out of the sale's window.
 */
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect_transform.h"
#include "metagame/config/value_assets.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/pick_one_sale/pick_one_sale_controller.h"
#include "store/store_test.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

constexpr int Level = 40;

class PickOneSaleTest : public StoreTest
{
protected:
    /// The player has joined this week's sale.
    void LaunchWithSale()
    {
        // The record is written ahead of the launch, so that the game starts with the sale already
        // joined and its button on the home screen.
        OpenData();
        Prefs::SetString(PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})");
        LaunchWithMarket(Level);
        // Starting from zero lets a test compare Coins() directly with what an offer pays.
        SetAmount("coins", 0);
    }

    /// Until the offers have faded in.
    void OpenSale()
    {
        Tap("PickOneSaleButton");
        RunSeconds(1);
    }

    static PickOneDataManager& Record() { return *PickOneDataManager::Get(); }

    // Invokes the handler directly, without the touch that Tap goes through, so a test can fire
    // several buttons with no frame in between. If no button has the name, nothing happens and the
    // test doesn't fail here.
    static void Click(const std::string& name)
    {
        for (const auto& button : World::FindAll<Ui::Button>())
        {
            if (button->Owner()->Name() == name)
                button->OnClick.Invoke();
        }
    }
};

TEST_F(PickOneSaleTest, ItsPopupWaitsForAWonLevelAndOpensTheOffersThemselves)
{
    LaunchWithMarket(Level);
    EXPECT_FALSE(Shows("PickOneSaleButton"));
    // No level has been won in this launch yet, so there is no popup to show. The same call is
    // false again at the end for another reason: the first showing is used up.
    EXPECT_FALSE(PickOneSaleController::Get()->HandlePopupToShow());

    PlayUntil([&] { return Shows("PickOneOffer1"); }, "the sale");
    EXPECT_FALSE(Record().GetFirstTimeShowing());
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(Ui::ListVisible(), std::string("Best value"), &Ui::VisibleItem::text), 1)
        << "only the offer of the best value says so";
    Tap("Close");
    GoHome();
    Until("PickOneSaleButton");
    EXPECT_FALSE(PickOneSaleController::Get()->HandlePopupToShow());
}

TEST_F(PickOneSaleTest, ItsWindowLastsItsHoursAcrossSummerTimeAndKeepsTheWeeksPurchaseStoredWithTheEarlierEnd)
{
    // Summer time began on Friday in Jerusalem: the window from Wednesday 10:00 lasts its 72 hours until 11:00 on
    // Saturday. The sale was bought in it and stored with the end of the clock's reading, 10:00.
    Clock::SetTimeZone("Asia/Jerusalem");
    // At 10:30 the stored end of 10:00 has passed, while the window itself runs until 11:00. That
    // leaves the 30 minutes expected below, with half a minute of tolerance for the time the
    // launch takes.
    Options().now = DateTime(2026, 3, 28, 10, 30, 0);
    OpenData();
    Prefs::SetString(PickOneDataManager::KEY_FOR_SAVE,
                     Format(R"({{"EventEndTime": {0}, "FirstTimeShowing": false, "IsCompleted": true}})",
                            DateTime(2026, 3, 28, 10, 0, 0).Ticks()));
    LaunchWithMarket(Level);
    RunSeconds(2);
    EXPECT_NEAR(PickOneSaleController::Get()->TimeUntilEndOfEvent().TotalMinutes(), 30, 0.5);
    EXPECT_TRUE(Record().GetIsCompleted()) << "bought in this window";
    EXPECT_FALSE(Shows("PickOneSaleButton"));
}

TEST_F(PickOneSaleTest, OneOfferEndsTheWeeksSaleAndTapsMeanwhileBuyNothingElse)
{
    LaunchWithSale();
    OpenSale();
    // While the first waits for the market and the sheet, the others are refused.
    Click("PickOneOffer2");
    // No time runs between the three clicks, so these two arrive while the purchase of the second
    // offer is still pending. The 2000 coins and the single purchase below show that they were
    // dropped and not queued.
    Click("PickOneOffer1");
    Click("PickOneBuyAll");
    Tap("SheetBuy");
    Gone("PickOneSalePanel");
    RunSeconds(3);

    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Market().Purchases().size(), 1u);
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_FALSE(Shows("PickOneSaleButton"));
    // With the sale completed, a late click must not bring up another purchase sheet.
    Click("PickOneOffer1");
    RunSeconds(1);
    EXPECT_FALSE(Shows("SheetBuy"));
}

TEST_F(PickOneSaleTest, TheCoinPictureStaysWholeAboveTheBottomOfEveryScreen)
{
    LaunchWithSale();
    OpenSale();
    // The list is kept in a local because the iterator found below points into it and is used
    // through all the screen sizes.
    const auto rects = World::FindAll<Ui::RectTransform>();
    const auto picture =
        std::ranges::find(rects, std::string("BottomCoins"), [](const auto& rect) { return rect->Owner()->Name(); });
    ASSERT_NE(picture, rects.end());
    for (const Vector2Int size : {Vector2Int{540, 960}, {540, 1170}, {768, 1024}})
    {
        Screen::SetSize(size);
        // The layout gets a few frames at the new size before the picture's rectangle is read.
        RunFrames(3);
        const Rect screen = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        const Rect rect = (*picture)->ScreenRect();
        // Cutting a rectangle to the screen leaves it unchanged only if it lies wholly inside. A
        // picture touching the bottom edge, with y at 0, would still pass this, so the next check
        // asks for a gap.
        EXPECT_EQ(rect.Intersection(screen), rect) << size.x << "x" << size.y;
        EXPECT_GT(rect.y, 0) << size.x << "x" << size.y;
    }
}

TEST_F(PickOneSaleTest, TheButtonForAllSellsTheLastOfferOfTheList)
{
    LaunchWithSale();
    OpenSale();
    Buy("PickOneBuyAll");
    Gone("PickOneSalePanel");
    EXPECT_EQ(Coins(), 6800);
    EXPECT_EQ(Market().Purchases().at(0).productId, "pick_one_sale_all");
}

TEST_F(PickOneSaleTest, AFailedPurchaseLeavesTheOffersOnSale)
{
    LaunchWithSale();
    OpenSale();
    Tap("PickOneOffer1");
    Tap("SheetCancel");
    // The message about the failed purchase has to be dismissed before the offers can be tapped
    // again.
    Tap("PurchaseOk");
    Gone("PurchaseFailed");
    Tap("PickOneOffer3");
    Tap("SheetBuy");
    Gone("PickOneSalePanel");
    EXPECT_EQ(Coins(), 4000);
    EXPECT_TRUE(Record().GetIsCompleted());
}

TEST_F(PickOneSaleTest, TheOfferBoughtIsPaidOnceAndTheSaleStaysOverAfterARelaunch)
{
    EarlierLaunch([&] {
        LaunchWithSale();
        OpenSale();
        Buy("PickOneOffer2");
        Gone("PickOneSalePanel");
        EXPECT_EQ(Coins(), 2000);
    });

    Relaunch();
    RunSeconds(3);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_FALSE(Shows("PickOneSaleButton"));
    // Nor does its popup come back after a won level in the same window.
    Play(1);
    GoHome();
    EXPECT_FALSE(Shows("PickOneSaleButton"));
    EXPECT_FALSE(PickOneSaleController::Get()->HandlePopupToShow());
    // The market's list covers the present launch, so the purchase of the earlier one isn't in it.
    // An entry here would mean a second sale.
    EXPECT_EQ(Market().Purchases().size(), 0u);
}

TEST_F(PickOneSaleTest, TheRecordIsClearedOnceTheWeeksWindowHasPassed)
{
    EarlierLaunch([&] {
        LaunchWithSale();
        // Replaces the stored record with a completed one, so no purchase is needed to get there.
        Prefs::SetString(PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false, "IsCompleted": true})");
    });
    // Four days are 96 hours, longer than the sale's window of 72, so the window is over whenever
    // in it the earlier launch took place.
    StayAway(TimeSpan::FromDays(4));
    LaunchAtHome(Level);
    EXPECT_FALSE(Record().GetIsCompleted());
    EXPECT_TRUE(Record().GetFirstTimeShowing());
    EXPECT_FALSE(Shows("PickOneSaleButton"));
}

TEST_F(PickOneSaleTest, TheSwitchForEverySaleKeepsTheSaleAcrossALaunchOutsideItsOwnWeek)
{
    // A Tuesday, before the sale's own window; the switch runs it all week.
    Options().now = DateTime(2026, 3, 3, 10, 0, 0);
    EarlierLaunch([&] {
        OpenData();
        DataFolder::Write("remote_config.json", R"({"DEZ_enable_all_sale_modes": true})");
        LaunchWithMarket(Level);
        RunUntil([] { return ValueAssets::EnableAllSaleModes().boolValue; }, "the switch");
        // Set after the switch has arrived, so that the mark is made while the sale is running. A
        // record cleared at the next launch would read true again.
        Record().SetFirstTimeShowing(false);
    });
    // The remote values of the last launch are in force before anything is fetched.
    LaunchGame();
    GoHome();
    RunSeconds(3);
    EXPECT_FALSE(Record().GetFirstTimeShowing());
}
}

}
