/*
 * Exercises the stock of lives, coins, boosters and power-ups through the hub, from the records a
 * launch loads to the texts and views that show a reward. To play a launch after some time away, a
 * test stores item and timer records first and then calls CreateHub, which is what reads them. The
 * other tests create the hub at once, change the stock through it and compare the stored record as
 * exact text. The clock is moved with PassMinutes, so refills and unlimited periods end without
 * real waiting.
 */
#include "hub_fixture.h"
#include "support/game_journals.h"

#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "foundation/events/game_event_listener.h"
#include "kit/canvases.h"
#include "kit/pictures.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/goods/inventory_items_database.h"
#include "metagame/goods/inventory_manager.h"
#include "metagame/rewards/reward_amount_string.h"
#include "metagame/rewards/reward_asset_reference.h"
#include "metagame/rewards/reward_view_database.h"
#include "metagame/rewards/reward_view_label_adapter.h"
#include "metagame/rewards/reward_view_template.h"
#include "metagame/timers/base_timer_controller.h"

namespace Tumbletile
{

namespace
{

class GoodsTest : public HubTest
{
protected:
    // Stores a timer that began minutesAgo before now and lasts the given minutes, both as ticks.
    // With 30 and 75 the timer ran out 45 minutes ago; with 120 and 75 it has 45 minutes left. It
    // has to be called before CreateHub, or the launch finds no timer.
    static void StoreTimer(const std::string& key, double minutes, double minutesAgo)
    {
        const DateTime start = DateTime::Now() - TimeSpan::FromMinutes(minutesAgo);
        Prefs::SetString(key, ToJsonText(TimerRequestData{
                                  TimeSpan::FromMinutes(minutes).Ticks(), start.Ticks(), 1, true, true, false, {}}));
    }

    // Builds the whole stored text of an item, so field order and spacing count in a comparison.
    // The doubled braces are how Format writes literal ones. Active is fixed at false, so the text
    // fits an item that is not switched on as active.
    static std::string Record(int amount, bool isUnlimited = false)
    {
        return Format(R"({{"CurrentAmount":{0},"UserCurrentlyHasUnlimited":{1},"Active":false}})", amount,
                      isUnlimited ? "true" : "false");
    }

    // The jump covers the whole span, and the short run after it gives timers that update once a
    // second the chance to notice. Each call therefore passes 1.1 seconds more than asked, which
    // the 0.1 minute tolerance of the checks absorbs.
    void PassMinutes(double minutes)
    {
        Skip(minutes * 60);
        RunSeconds(1.1);
    }
};

TEST_F(GoodsTest, LivesRefillOneAtATimeAndAreStoredWithTheirTimer)
{
    CreateHub();
    hub->GetLifeFromLivesBank(-1);
    PassMinutes(20);
    // The second life is spent 20 minutes into the refill of the first and must not restart it. At
    // 31 minutes one life is back, 5 - 2 + 1 = 4, and the next is due at 60, so 29 minutes remain.
    hub->GetLifeFromLivesBank(-1);
    PassMinutes(11);
    EXPECT_EQ(Prefs::GetString("lives_InventoryItem"), Record(4));
    EXPECT_NEAR(hub->LivesTimer()->TimeRemaining().TotalMinutes(), 29, 0.1);

    // Far more time than the one missing life needs: the stock stops at five, and the timer's
    // record is removed instead of being left to run on.
    PassMinutes(600);
    EXPECT_EQ(Prefs::GetString("lives_InventoryItem"), Record(5));
    EXPECT_FALSE(Prefs::HasKey("Lives_Refresh_Timer"));
    // Taking nine from five ends at zero, not at minus four.
    hub->GetLifeFromLivesBank(-9);
    EXPECT_EQ(hub->LivesCount(), 0);
}

TEST_F(GoodsTest, ALaunchCatchesUpWithTheTimeAway)
{
    Prefs::SetString("lives_InventoryItem", Record(2, true));
    // In 75 minutes away two refills of 30 fall due, so 2 lives become 4, and 15 minutes of the
    // third are left. The unlimited hour ended 15 minutes ago, so the stored flag must be off
    // again.
    StoreTimer("Lives_Refresh_Timer", 30, 75);
    StoreTimer("lives_Timer", 60, 75);
    Prefs::SetString("booster1_InventoryItem", Record(0, true));
    StoreTimer("booster1_Timer", 120, 75);
    CreateHub();

    EXPECT_EQ(Prefs::GetString("lives_InventoryItem"), Record(4));
    EXPECT_NEAR(hub->LivesTimer()->TimeRemaining().TotalMinutes(), 15, 0.1);
    // The booster's 120 minutes still have 45 to go, so using one succeeds with an empty stock and
    // takes nothing from it.
    EXPECT_TRUE(hub->GetInventoryManager().Consume("booster1", 1));
    EXPECT_EQ(Amount("booster1"), 0);
}

TEST_F(GoodsTest, RecordsThatLostTheirTimersAreRepaired)
{
    // This record claims unlimited lives without a lives_Timer, and two lives without a refill
    // timer. Loading turns the first off with one log line and starts the second.
    Prefs::SetString("lives_InventoryItem", Record(2, true));
    CreateHub();
    EXPECT_FALSE(hub->HasUnlimitedLives());
    EXPECT_TRUE(hub->LivesTimer()->IsRunning());
    EXPECT_EQ(log.Count("with timer lives_timer but the state was on."), 1);
}

// An unlimited period longer than any play grants, and a start that is no date: each is reported once, naming the
// record, and not again as missing; the period that no play granted ends, and the one without a start starts now.
TEST_F(GoodsTest, AnUnlimitedPeriodNoPlayGrantedIsReportedOnceAndEnds)
{
    const std::string pastTheCalendar = R"({"requestedDuration":3154878720000000000,"requestedDate":0,)"
                                        R"("updateInterval":1,"elapseOffline":true,"continueOnLoad":true})";
    const std::string noDate = R"({"requestedDuration":36000000000,"requestedDate":-1,)"
                               R"("updateInterval":1,"elapseOffline":true,"continueOnLoad":true})";
    Prefs::SetString("lives_InventoryItem", Record(3, true));
    Prefs::SetString("lives_Timer", pastTheCalendar);
    Prefs::SetString("booster1_InventoryItem", Record(0, true));
    Prefs::SetString("booster1_Timer", noDate);
    Prefs::SetString("Lives_Refresh_Timer", noDate);
    CreateHub();

    EXPECT_FALSE(hub->HasUnlimitedLives());
    // A start that is no date, with no moment beside it, starts the period now.
    EXPECT_TRUE(hub->GetUnlimitedStateOf("booster1"));
    // The refill timer's start is no date either, yet the refill runs: three lives are below full,
    // and a timer that stayed off would leave them there.
    EXPECT_TRUE(hub->LivesTimer()->IsRunning());
    RunSeconds(1);
    using testing::HasSubstr;
    // The matcher wants exactly these three in some order, so a second report about one of the
    // records fails the test as well.
    EXPECT_THAT(CrashReports("non_fatal", "HandledException"),
                testing::UnorderedElementsAre(HasSubstr("lives_Timer is damaged"),
                                              HasSubstr("booster1_Timer is damaged"),
                                              HasSubstr("Lives_Refresh_Timer is damaged")));
    EXPECT_THAT(CrashReports("non_fatal", "Exception"), testing::IsEmpty());
}

TEST_F(GoodsTest, ADamagedRecordTakesNoOtherWithIt)
{
    // Three records in different states: a negative level counts as level 1, an empty lives record
    // gives the full five, and the intact timer still grants its remaining 50 minutes although the
    // record beside it holds no unlimited flag.
    Prefs::SetInt("game-data", -5);
    Prefs::SetString("lives_InventoryItem", "{}");
    StoreTimer("lives_Timer", 60, 10);
    CreateHub();
    EXPECT_EQ(hub->UserProgressionSave().CurrentLevelIndex(), 1);
    EXPECT_EQ(hub->LivesCount(), 5);
    EXPECT_TRUE(hub->HasUnlimitedLives());
}

TEST_F(GoodsTest, DebugStepsLengthenAndShortenUnlimitedTime)
{
    CreateHub();
    const auto booster = DataManager::GetInventoryItemsDatabase().GetItem("booster1");
    // Shortening a period that does not exist leaves the booster off, and leaves no debt: the
    // steps that follow add up to 30 - 5 + 1 = 26 minutes, on after 25 and off after 26.
    booster->SetUnlimitedForMinus1Minutes();
    EXPECT_FALSE(booster->IsOn());
    booster->SetUnlimitedFor30Minutes();
    booster->SetUnlimitedForMinus5Minutes();
    booster->SetUnlimitedFor1Minute();
    PassMinutes(25);
    EXPECT_TRUE(booster->IsOn());
    PassMinutes(1);
    EXPECT_FALSE(booster->IsOn());

    // One debug step adds increaseAmount to the stock, which is still the starting one because
    // unlimited time does not touch the count.
    booster->ChangeByDebugValue();
    EXPECT_EQ(booster->Amount(), booster->startingAmount + booster->increaseAmount);
}

TEST_F(GoodsTest, ABoughtPackAddsEachOfItsContents)
{
    CreateHub();
    const int freezes = Amount("freeze");
    // The same item stands twice in one pack. Both entries count, 2 + 3 = 5, so the later one must
    // not replace the earlier.
    hub->OnPowerUpsBought({{{{"freeze"}, 2}, {{"freeze"}, 3}}});
    EXPECT_EQ(Prefs::GetString("freeze_InventoryItem"), Record(freezes + 5));
}

TEST_F(GoodsTest, RewardsGrantCountsAndUnlimitedTime)
{
    CreateHub();
    const int coins = Amount("coins");
    int counterUpdates = 0;
    int relayed = 0;
    // Two listeners tell the item's own event from the relay of the events manager, which react
    // differently to the false passed below.
    Listen(hub->Owner(), GameInventoryItem::WithKey("coins")->OnItemAmountChanged, [&] { ++counterUpdates; });
    DuriRadiDurozavEventsManager::Get()->OnInventoryChanged.Add([&] { ++relayed; });

    const auto halfAnHour = BaseReward::Unlimited("lives", 30);
    hub->UpdateUserInventoryFromRewards({BaseReward::Counted("coins", 50), BaseReward::Counted("unknown", 1),
                                         halfAnHour, halfAnHour, BaseReward::Unlimited("freeze", 5)},
                                        false);
    EXPECT_EQ(Prefs::GetString("coins_InventoryItem"), Record(coins + 50));
    // With false the coin counter is not told, though the coins are already stored. The relay
    // still fires four times for five rewards, as the unknown key is passed over without stopping
    // those behind it.
    EXPECT_EQ(counterUpdates, 0);
    EXPECT_EQ(relayed, 4);
    EXPECT_FALSE(hub->GetUnlimitedStateOf("freeze"));

    // The two half hours add up instead of overlapping: lives are still unlimited after 59 minutes
    // and no longer after 60.
    PassMinutes(59);
    EXPECT_TRUE(hub->HasUnlimitedLives());
    PassMinutes(1);
    EXPECT_EQ(Prefs::GetString("lives_InventoryItem"), Record(5));
}

TEST_F(GoodsTest, TheEventHubRelaysEachChangeOnceAndNoneWhileDisabled)
{
    CreateHub();
    const auto events = DuriRadiDurozavEventsManager::Get();
    std::vector<std::string> relayed;
    events->OnInventoryChanged.Add([&](Ref<GameInventoryItem> item) { relayed.push_back(item->itemKey); });

    // A change made while the manager's object is inactive is lost to the relay, not kept for
    // later: after it is active again, one more change gives one entry, not two.
    events->Owner()->SetActive(false);
    SetAmount("coins", Amount("coins") + 5);
    EXPECT_THAT(relayed, testing::IsEmpty());

    events->Owner()->SetActive(true);
    SetAmount("coins", Amount("coins") + 5);
    EXPECT_EQ(relayed, std::vector<std::string>{"coins"});
}

TEST_F(GoodsTest, RewardListsGroupByIdInOrderOfAppearance)
{
    CreateHub();
    const RewardList first = {BaseReward::Counted("lives", 0), BaseReward::Counted("coins", 5),
                              BaseReward::Unlimited("booster1", 15)};
    const RewardList second = {BaseReward::Counted("booster1", 1), BaseReward::Counted("coins", 10)};
    const RewardList both = InventoryManager::GroupTwoBaseRewardsLists(first, second);

    // Lives with amount 0 drop out, coins become 5 + 10 = 15, and the timed and the counted
    // booster1 stay apart because they differ in kind.
    EXPECT_EQ(both, (RewardList{BaseReward::Counted("coins", 15), first[2], second[0]}));
    EXPECT_EQ(InventoryManager::GroupItemsInABaseRewardsList({{"booster1", true}}, both), RewardList{first[2]});
    // A single id sums both kinds, 15 minutes + 1 piece = 16, while a list of ids also compares
    // the kind and finds the one counted piece.
    EXPECT_EQ(InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(InventoryItemId{"booster1"}, both), 16);
    EXPECT_EQ(
        InventoryManager::GetTotalAmountOfItemsInABaseRewardsList(std::vector<InventoryItemId>{{"booster1"}}, both), 1);
    EXPECT_EQ(FromJsonText<RewardList>(ToJsonText(both)), both);
}

TEST_F(GoodsTest, AmountsAreWrittenByTheirKind)
{
    CreateHub();
    const std::pair<BaseReward, const char*> cases[] = {
        {BaseReward::Counted("coins", 250), "250"},     {BaseReward::Counted("powerup1", 3), "x3"},
        {BaseReward::Unlimited("lives", 59), "59 min"}, {BaseReward::Unlimited("lives", 60), "1h"},
        {BaseReward::Unlimited("lives", 61), "1h 1m"},
    };
    for (const auto& [reward, text] : cases)
        EXPECT_EQ(hub->GetAmountForRewardFormattedText(reward), text);
    // Coins have no icon for unlimited time, and the lookup throws instead of falling back to the
    // counted one.
    EXPECT_THROW(hub->GetRewardIconFor(BaseReward::Unlimited("coins", 1)), KeyNotFoundException);
}

TEST_F(GoodsTest, EveryRewardHasAViewAndADoubledOneCountsUp)
{
    CreateHub();
    auto canvas = Kit::Canvas("Rewards", Kit::Layer::Pages);
    Kit::Background(canvas, "backgrounds/home");
    auto grid = canvas.Grid({.cell = {220, 220}, .spacing = {30, 60}});
    std::vector<Ref<RewardView>> views;
    // One view per template, made from its first id, so a template without ids throws here. The
    // views keep the database's order, and the first is taken to be coins below.
    for (const auto& entry : GameConfiguration::Get().rewardsViewDatabase->rewardTemplates)
        views.push_back(CreateRewardView(grid, BaseReward::Of(entry->rewardIds.at(0), 90)));

    const auto coins = views.at(0);
    // The animation is returned unstarted: a second passes without X2 until Play is called. At 0.8
    // seconds the X2 is up over the old 90; at 1.8 it is gone and the amount reads 180.
    const auto doubling = coins->MultiplyAmountWithAnimation(BaseReward::Counted("coins", 90), 2, 0.5f, true);
    RunSeconds(1);
    EXPECT_FALSE(Shows("X2"));
    doubling.Play();
    RunSeconds(0.8);
    EXPECT_TRUE(Shows("X2"));
    EXPECT_EQ(coins->ItemAmount()->Text(), "90");
    RunSeconds(1);
    EXPECT_FALSE(Shows("X2"));
    EXPECT_EQ(coins->ItemAmount()->Text(), "180");

    // A label 200 wide in a parent 100 wide and 400 high is scaled by the narrow side, 100 / 200 =
    // 0.5.
    const auto label = canvas.Child().Size(100, 400).Child().Size(200);
    label.Add<RewardViewLabelAdapter>()->AdaptForCurrentParent();
    EXPECT_EQ(label->LocalScale().x, 0.5f);
}

}

}
