#include "home_test.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/lives_bank/lives_bank_controller.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/interfaces/home_animations.h"
#include "scenes/results/a_results_panel.h"

namespace Tumbletile
{
namespace
{

class LevelEnd : public HomeTest
{
protected:
    void RunOutOfTime()
    {
        PlayUntil([] { return Hub().TimerIsRunning(); }, "a running level");
        Hub().DecreaseTimer(10'000);
        Until("Time is up!");
    }

    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
};

TEST_F(LevelEnd, EachTimeOutMakesTheNextReviveDearerButAFullBarDoesNot)
{
    LaunchAtHome(30);
    SetAmount("coins", 1000);
    for (const int price : {100, 150, 200, 200})
    {
        const int before = Coins();
        RunOutOfTime();
        Tap("ReviveCoins");
        EXPECT_EQ(before - Coins(), price);
        Gone("RevivePanel");
    }

    Lose();
    Tap("Close");
    Tap("ReviveCoins");
    Gone("RevivePanel");
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Hub().CurrentLevelRuntimeData()->noMoreMovesRevivesUsedAfterStep1, 1);
}

TEST_F(LevelEnd, OnlyTheFirstVideoIsExplainedAndLeavingOneEarlyRevivesNobody)
{
    LaunchAtHome(30);
    RunOutOfTime();
    Tap("ReviveVideo");
    Tap("MessageConfirm");
    Tap("CloseAd");
    RunSeconds(5);
    EXPECT_FALSE(Hub().TimerIsRunning());

    Tap("ReviveVideo");
    Tap("FinishAd");
    RunUntil([] { return Hub().TimerIsRunning(); });
    EXPECT_EQ(Hub().CurrentLevelRuntimeData()->timeIsUpRevivesCountUsingRewardedVideo, 1);
}

TEST_F(LevelEnd, TheAdEditionOffersOneVideoInEachAttempt)
{
    Options().launch.config = GameConfig::Ad;
    LaunchAtHome(30);
    RunOutOfTime();
    EXPECT_FALSE(Shows("ReviveCoins"));
    Tap("ReviveVideo");
    Tap("FinishAd");

    RunOutOfTime();
    EXPECT_TRUE(Shows("ReviveCoins") && !Shows("ReviveVideo"));
    Tap("ReviveCoins");
    Play(1);

    // The next level may open at the same attempt number as this one did, and is a new attempt all the same.
    RunOutOfTime();
    EXPECT_TRUE(Shows("ReviveVideo"));
    Tap("ReviveVideo");
    Tap("FinishAd");
    RunOutOfTime();
    Tap("Retry");
    Gone("RevivePanel");
    RunOutOfTime();
    EXPECT_TRUE(Shows("ReviveVideo"));
}

TEST_F(LevelEnd, WithoutAMediumRectangleTheResultsStillLetThePlayerGoOnAndAnnounceThemselves)
{
    SetDevice("ads_never_ready", "true");
    LaunchAtHome(30);
    int announced = 0;
    DuriRadiDurozavEventsManager::Get()->OnResultsOpenBeforeAnimationsEvent.Add([&] { ++announced; });
    Play(2);
    EXPECT_EQ(Hub().GlobalLevelIndex(), 32);
    PlayUntil([&] { return announced == 2; }, "the second results");
    RunSeconds(5);
    EXPECT_EQ(announced, 2);
}

TEST_F(LevelEnd, WithoutALifeTheBankFillsUpAndThePlayerTriesAgain)
{
    LaunchAtHome(30);
    SetAmount("lives", 1);
    LivesBankController::Get()->GiveLivesToBank(std::vector<ReceivedLifeInfo>(6, {"Ada", 1}), true);
    const int banked = LivesBankController::Get()->HeldCount();
    RunOutOfTime();
    while (!Shows("LevelFailedPanel"))
    {
        Tap("Close");
        RunSeconds(1);
    }
    Tap("Retry");
    Tap("UseFreeLives");
    EXPECT_EQ(Hub().LivesCount(), 5);
    EXPECT_EQ(LivesBankController::Get()->HeldCount(), banked - 5);

    Tap("Retry");
    RunUntil([] { return Hub().LevelIsActive(); });
}

TEST_F(LevelEnd, CoinsCanBeBoughtOnTheResultsAlthoughTheStorePageIsHidden)
{
    LaunchAtHome(3);
    Play(1);
    PlayUntil([this] { return Shows("Level 4"); }, "the results");
    Tap("ResultsCoins");
    Tap("Buy_beginner");
    Tap("SheetBuy");
    Tap("PurchaseOk");
    Gone("CompactStore");
    EXPECT_GT(Coins(), 500);
    Until(std::to_string(Coins()));
    Tap("Continue");
    Gone("ResultsCoins");
}

TEST_F(LevelEnd, AFailingChallengeNeverHoldsThePlayerOnTheResults)
{
    struct Broken : Component, IHomeAutoRewardAnimation
    {
        Task<> AutoAnimateReward() override { throw Exception("broken"); }
    };
    LaunchAtHome(30);
    const Template<Broken> broken = [](Ref<SceneObject> parent) {
        return SceneObject::Create("Broken", parent)->Add<Broken>();
    };
    DuriRadiDurozavView::Get()->AddButtonToResults(broken, ChallengeResultsButtonPlacement::Left);

    Play(2);

    EXPECT_EQ(Hub().GlobalLevelIndex(), 32);
}

}
}
