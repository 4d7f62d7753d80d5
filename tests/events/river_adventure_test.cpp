#include "../scenes/home_test.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "challenges/widgets/circular_progress_bar.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/input/key.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/label.h"
#include "events/river/river_adventure_board_parts.h"
#include "events/river/river_adventure_bot_controller.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "events/river/river_adventure_footer.h"
#include "events/river/river_adventure_home_button.h"
#include "events/river/river_adventure_machine.h"
#include "events/river/river_adventure_properties.h"
#include "events/river/river_adventure_views.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/storage/stored_json.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/clock.h"
#include "runtime/format.h"
#include "runtime/json.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"
#include "support/stored_number.h"

#include <limits>

#include <set>

namespace Tumbletile
{

namespace
{

constexpr int RiverLevel = 45;

TEST(RiverFinishers, AreDrawnByWeightAndFallBackToNone)
{
    RiverAdventureProperties properties;
    properties.riverWinnerProbabilities = {{.numberOfBots = 3, .probability = 0.5f},
                                           {.numberOfBots = 5, .probability = 0.5f}};
    EXPECT_EQ(properties.NumberOfBotsFor(0.25f), 3);
    EXPECT_EQ(properties.NumberOfBotsFor(0.75f), 5);
    properties.riverWinnerProbabilities.front().probability = 0;
    EXPECT_EQ(properties.NumberOfBotsFor(0), 3);
    properties.riverWinnerProbabilities.clear();
    EXPECT_EQ(properties.NumberOfBotsFor(0.5f), 0);

    EXPECT_THROW(properties.GetRewardBasedOnLevel(21), ArgumentOutOfRangeException);
    properties.tier14Rewards = {BaseReward::Counted("coins", 7)};
    EXPECT_EQ(&properties.GetRewardBasedOnLevel(14), &properties.tier14Rewards);
}

TEST(RiverField, AssignsEachRivalOnceWithItsOwnName)
{
    std::vector<std::string> names;
    for (int index = 0; index < 120; ++index)
        names.push_back(Format("Rival{0}", index));
    const std::vector<RiverColor> colors = {{.r = 1, .g = 0, .b = 0, .a = 1}};
    for (const int finishers : {0, 3, 99})
    {
        SCOPED_TRACE(finishers);
        const std::vector<RiverBot> field = RiverAdventureBotController::GenerateBotData(names, colors, finishers);
        ASSERT_EQ(field.size(), 99u);
        std::set<int> numbers;
        std::set<std::string> taken;
        int finishing = 0;
        for (const RiverBot& bot : field)
        {
            numbers.insert(bot.botNumber);
            taken.insert(bot.botName);
            EXPECT_FALSE(bot.isPlayer);
            finishing += bot.roundLimit == 21 ? 1 : 0;
            // A rival that leaves on a boat stands on its checkpoint until the player has chosen there.
            if (bot.dropOutLevel != -1)
                EXPECT_EQ(bot.roundLimit, bot.dropOutLevel + 1);
            EXPECT_LE(bot.roundLimit, 21);
        }
        EXPECT_EQ(numbers.size(), 99u);
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(taken.size(), 99u);
        // No more reach the goal than were drawn to finish.
        EXPECT_LE(finishing, finishers);
        if (finishers == 99)
        {
            const auto boarding =
                std::ranges::count_if(field, [](const RiverBot& bot) { return bot.dropOutLevel != -1; });
            EXPECT_EQ(finishing + boarding, 99);
        }
    }
    EXPECT_THROW(RiverAdventureBotController::GenerateBotData(std::span(names).first(98), colors, 1),
                 ArgumentOutOfRangeException);
}

TEST(RiverPrize, IsSharedAmongTheFinishers)
{
    EXPECT_EQ(RiverAdventureViewWinner::ShareOf(1), 1000);
    EXPECT_EQ(RiverAdventureViewWinner::ShareOf(3), 333);
    EXPECT_EQ(RiverAdventureViewWinner::ShareOf(6), 167);
}

class RiverAdventureTest : public HomeTest
{
protected:
    static RiverAdventureController& River() { return *RiverAdventureController::Get(); }
    static RiverAdventureDataManager& Record() { return River().Record(); }
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    static DateTime Now() { return AppTime::Get()->CurrentDateTime(); }

    /// Returns the moment of the start. The rules open by themselves the first time, and are closed.
    DateTime StartRace()
    {
        LaunchAtHome(RiverLevel);
        const DateTime start = Now();
        River().ActivateRiverAdventure(true);
        Until("RiverInfoOk");
        RunSeconds(2);
        Tap("RiverInfoOk");
        RunSeconds(4);
        return start;
    }

    void WinLevels(int count)
    {
        for (int level = 0; level < count; ++level)
            River().CanMoveForward(true);
    }

    static std::ptrdiff_t BansOf(ZQAdType adType, std::string_view reason)
    {
        return std::ranges::count_if(AdVisibilityBanManager::Bans(adType),
                                     [&](const AdVisibilityBan& ban) { return ban.BanReason() == reason; });
    }

    /// Takes the mine cart's coins from the board.
    void TakeTheMineCart()
    {
        River().OpenMainPanel();
        RunSeconds(3);
        Tap("RiverMineCart");
        RunSeconds(3);
        Tap("Close");
        Gone("RiverPanel");
    }

    bool MineCartShows()
    {
        River().OpenMainPanel();
        RunSeconds(3);
        const bool shows = Shows("RiverMineCart");
        Tap("Close");
        Gone("RiverPanel");
        return shows;
    }

    /// Loses the race and sees its end, which starts the half hour's cooldown.
    void LoseAndSeeTheEnd()
    {
        River().CanMoveForward(false);
        River().OpenEndedPanel(false);
        Until("RiverEndedContinue");
        Tap("RiverEndedContinue");
        Gone("RiverEnded");
    }

    /// Stores the record again as it was stored before the ends that count a length were kept as instants too, with
    /// these ends in local ticks.
    static void StoreInTheFormerShape(const std::vector<std::pair<const char*, DateTime>>& ends)
    {
        Json stored = Json::Parse(Prefs::GetString(RiverAdventureDataManager::KEY_FOR_SAVE));
        for (const char* instant : {"RetryLimitInstant", "CurrentAdventureEndInstant", "MineCartInstant"})
            stored.Remove(instant);
        for (const auto& [name, end] : ends)
            stored.Set(name, end.Ticks());
        Prefs::SetString(RiverAdventureDataManager::KEY_FOR_SAVE, stored.ToString());
    }

    static double MinutesLeft(TimeSpan left) { return left.TotalMinutes(); }

    static std::ptrdiff_t FooterBans() { return BansOf(ZQAdType::Banner, "River Adventure BoosterPanel footer"); }
    static RiverAdventureFooter& Footer() { return *World::Find<RiverAdventureFooter>(Inactive::Include); }
};

TEST_F(RiverAdventureTest, AFreshRecordIsStoredWithItsDefaults)
{
    LaunchAtHome(10);
    const Json stored = Json::Parse(Prefs::GetString(RiverAdventureDataManager::KEY_FOR_SAVE));
    EXPECT_TRUE(stored["FirstTimeShowing"].AsBool());
    for (const char* flag : {"ActiveRetrySequence", "ShouldShowExpired", "WaitingStart", "IsCompleted", "RaceLost",
                             "ForceOpenCarRace", "Boat7Left", "Boat14Left", "ShowWhatYouLose", "PendingLevel"})
        EXPECT_FALSE(stored[flag].AsBool()) << flag;
    EXPECT_EQ(stored["CurrentScore"].AsInt(), 0);
    EXPECT_EQ(stored["RiverBot"].Size(), 0u);
    EXPECT_EQ(Record().GetAttempt(), 1);
}

TEST_F(RiverAdventureTest, ARaceStartsWithAFieldAndEndsByADayOrTheWeek)
{
    const DateTime start = StartRace();
    EXPECT_TRUE(Record().GetIsExpired());
    EXPECT_TRUE(Record().GetShowWhatYouLose());
    EXPECT_EQ(Record().GerRiverBots().size(), 99u);
    EXPECT_EQ(River().Machine().Entries().size(), 100u);
    EXPECT_TRUE(River().Machine().GetPlayerData().isPlayer);
    const std::int64_t dayFromNow = (start + TimeSpan::FromDays(1)).Ticks();
    EXPECT_EQ(Record().GetCurrentAdventureEndTime(), std::min(dayFromNow, Record().GetEventEndTime()));
    EXPECT_EQ(Prefs::GetString(RiverAdventureController::StateKey).size(), 8u);

    // A won level opens the board by itself to show the hop.
    WinLevels(1);
    EXPECT_EQ(River().HandlePopupToShow(), Ref<IPopup>(River().GetMainPanel()));
}

TEST_F(RiverAdventureTest, AWinOfflineDoesNotCountButALevelLeftOpenEndsTheRace)
{
    EarlierLaunch(
        [&] {
            StartRace();
            WinLevels(2);
            AppTime::Get()->DebugInternetOff(true);
            WinLevels(1);
            Prefs::SetInt("score-offline", Record().GetCurrentScore());
            AppTime::Get()->DebugInternetOff(false);
            GoHome();
            OpenNextLevel();
            ASSERT_TRUE(Record().GetPendingLevel());
        },
        Ending::Kill);
    LaunchGame();
    GoHome();
    EXPECT_EQ(Prefs::GetInt("score-offline"), 2);
    EXPECT_FALSE(Record().GetPendingLevel());
    // The level left open has ended the race.
    EXPECT_FALSE(Record().GetShowWhatYouLose());
}

TEST_F(RiverAdventureTest, ARaceLostInTheWeeksLastHalfHourEndsTheWeek)
{
    // Twenty minutes before the window closes on Sunday at four.
    Options().now = DateTime(2026, 3, 8, 15, 40, 0);
    StartRace();
    River().CanMoveForward(false);
    River().OpenEndedPanel(false);
    Until("RiverEndedContinue");
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_FALSE(Record().GetWaitingStart());
    EXPECT_EQ(Record().GetRetryLimitTime(), 0);
    EXPECT_FALSE(River().HandlePopupToShow());
}

TEST_F(RiverAdventureTest, ARaceInTheWeeksLastDayEndsWithTheWindowAndLeavingItEndsTheWeek)
{
    // Three hours before the window closes on Sunday at four.
    Options().now = DateTime(2026, 3, 8, 13, 0, 0);
    StartRace();
    EXPECT_EQ(Record().GetCurrentAdventureEndTime(), Record().GetEventEndTime());
    WinLevels(7);
    River().OpenMainPanel();
    Until("RiverLeave");
    Tap("RiverLeave");
    RunUntil([] { return Record().GetIsCompleted(); }, "the end of the week");
    EXPECT_EQ(Record().GetRetryLimitTime(), 0);
    EXPECT_FALSE(Record().GetWaitingStart());
}

TEST_F(RiverAdventureTest, ARaceOutOfTimeDropsOnlyThePlayerUnlessAWinWasStillUnseen)
{
    const auto riverEnds = [] {
        std::vector<std::string> reasons;
        for (const Json& end : SentEvents("zq_challenge_end"))
        {
            if (end["challenge_name"].AsString() == "FirstTryChallenge")
                reasons.push_back(end["end_reason"].AsString());
        }
        return reasons;
    };
    const auto endOutOfTime = [&] {
        GoHome();
        const std::size_t before = riverEnds().size();
        // The race's day is over (a day later the daily gifts would open first).
        Record().SetCurrentAdventureEndTime(Now().Ticks());
        Record().SetCurrentAdventureEndInstant(AppTime::Get()->CurrentInstant().Ticks());
        Skip(60);
        River().OpenEndedPanel(true);
        RunUntil([&] { return riverEnds().size() > before; }, "the race's end");
        return riverEnds().back();
    };

    StartRace();
    WinLevels(1);
    // The board has shown the step, as its main panel does.
    Record().SetLastVisitedStage(1);
    Record().SetForceOpenRiverAdventure(false);
    EXPECT_EQ(endOutOfTime(), "expired");
    Tap("RiverEndedContinue");
    Gone("RiverEnded");

    Skip(31 * 60);
    River().ActivateRiverAdventure(true);
    Until("RiverPanel");
    RunSeconds(4);
    // The rules opened by themselves with the first race only.
    EXPECT_FALSE(Shows("RiverInfoOk"));
    Tap("Close");
    Gone("RiverPanel");
    // A win the board has not shown yet: the tokens make that step, and the panel goes by itself.
    WinLevels(1);
    EXPECT_EQ(endOutOfTime(), "lost");
    Gone("RiverEnded");
    EXPECT_FALSE(Record().GetShowWhatYouLose());
}

TEST_F(RiverAdventureTest, TheHomeButtonMarksAnOfferOnlyWhileOnline)
{
    LaunchAtHome(RiverLevel);
    const auto buttons = World::FindAll<RiverAdventureHomeButton>(Inactive::Include);
    const auto button = std::ranges::find_if(buttons, [](const Ref<RiverAdventureHomeButton>& candidate) {
        return candidate->Owner()->IsChildOf(Home().Owner());
    });
    ASSERT_NE(button, buttons.end());
    const auto marks = (*button)->Owner()->GetAllInChildren<Ui::Label>(Inactive::Include);
    const auto mark = std::ranges::find_if(marks, [](const Ref<Ui::Label>& label) { return label->Text() == "!"; });
    ASSERT_NE(mark, marks.end());
    const auto marked = [&] { return (*mark)->Owner()->ActiveInHierarchy(); };

    ASSERT_TRUE(Record().GetWaitingStart());
    EXPECT_TRUE(marked());
    AppTime::Get()->DebugInternetOff(true);
    RunSeconds(1);
    EXPECT_FALSE(marked());
    AppTime::Get()->DebugInternetOff(false);
    RunSeconds(1);
    EXPECT_TRUE(marked());

    // A race that runs waits for nothing, whatever the connection does.
    River().ActivateRiverAdventure(true);
    GoHome();
    EXPECT_FALSE(marked());
    AppTime::Get()->DebugInternetOff(true);
    RunSeconds(1);
    AppTime::Get()->DebugInternetOff(false);
    RunSeconds(1);
    EXPECT_FALSE(marked());
}

TEST_F(RiverAdventureTest, AWonPointFliesToTheResultsButtonOnceAndNothingFliesOnceTheRingIsFull)
{
    StartRace();
    GoHome();
    const auto buttons = World::FindAll<RiverAdventureHomeButton>(Inactive::Include);
    const auto found = std::ranges::find_if(buttons, [](const Ref<RiverAdventureHomeButton>& candidate) {
        return candidate->Owner()->IsChildOf(Home().Owner());
    });
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_NE(found, buttons.end());
    RiverAdventureHomeButton& home = **found;
    RiverAdventureHomeButton& results = *buttons.at(found == buttons.begin() ? 1 : 0);
    const auto labelOf = [](RiverAdventureHomeButton& button) {
        return button.Owner()->GetInChildren<CollectedItemAnimationHomeScreen>(Inactive::Include)->Owner();
    };
    const auto ring =
        home.Owner()->GetInChildren<CircularProgressBar>(Inactive::Include)->Owner()->Child(0)->Get<Ui::Image>();

    // The results screen's button flies the point; the home button's ring takes it at once.
    PlayUntil([&] { return labelOf(results)->ActiveInHierarchy() || Record().GetCurrentScore() > 1; },
              "the point flying on the results screen");
    EXPECT_EQ(Record().GetCurrentScore(), 1);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f / 21);
    GoHome();

    const auto flies = [&] {
        bool flew = false;
        const Task<> running = home.AnimateSynchronous();
        RunUntil(
            [&] {
                flew = flew || labelOf(home)->ActiveInHierarchy();
                return running.IsDone();
            },
            "the button's animation");
        return flew;
    };
    EXPECT_FALSE(flies());
    home.SetWaitAnimations(true);
    EXPECT_TRUE(flies());
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f / 21);
    EXPECT_FALSE(flies());
    // A full ring has nothing more to take.
    home.UpdateFill(1);
    home.SetWaitAnimations(true);
    EXPECT_FALSE(flies());
}

TEST_F(RiverAdventureTest, TheBoosterPanelsFooterStartsAnOfferedRace)
{
    LaunchAtHome(RiverLevel);
    ASSERT_TRUE(Record().GetWaitingStart());
    ASSERT_FALSE(Record().GetShowWhatYouLose());
    OpenBoosterPanel();
    Tap("RiverFooterButton");
    RunSeconds(1);
    EXPECT_TRUE(Record().GetShowWhatYouLose());
    EXPECT_TRUE(Record().GetIsExpired());
    EXPECT_EQ(Record().GerRiverBots().size(), 99u);
}

TEST_F(RiverAdventureTest, TheFooterShowsTheIslandsPassedAndKeepsBannersAwayOnlyWhileItShows)
{
    StartRace();
    WinLevels(9);
    GoHome();
    EXPECT_EQ(FooterBans(), 0);
    OpenBoosterPanel();
    EXPECT_EQ(FooterBans(), 1);
    const auto islands = World::FindAll<RiverAdventureFooterIsland>();
    ASSERT_EQ(islands.size(), 22u);
    for (std::size_t index = 0; index < islands.size(); ++index)
    {
        SCOPED_TRACE(index);
        const std::string& sprite = islands[index]->Owner()->GetInChildren<Ui::Image>()->GetSprite().Name();
        EXPECT_EQ(sprite.ends_with("_broken"), index < 9) << sprite;
    }
    EXPECT_TRUE(islands[9]->Owner()->GetInChildren<RiverAdventureBot>());
    // The second page, islands 7 to 13.
    EXPECT_TRUE(Shows("FooterIsland9"));
    EXPECT_TRUE(Shows("FooterIsland7"));
    EXPECT_FALSE(Shows("FooterIsland6"));
    EXPECT_FALSE(Shows("FooterIsland14"));
    Tap("RiverFooterButton");
    Until("RiverPanel");
    // Its close button stays locked while the bots move, and then the panel closes by itself.
    Gone("RiverPanel");
    Tap("Close");
    Gone("BoosterPlayButton");
    EXPECT_EQ(FooterBans(), 0);

    // Island 13 is the last of the second page.
    WinLevels(4);
    OpenBoosterPanel();
    EXPECT_TRUE(Shows("FooterIsland13"));
    EXPECT_FALSE(Shows("FooterIsland14"));
    Tap("Close");
    Gone("BoosterPlayButton");

    // A new week, not yet offered: no footer, and no ban.
    River().DevelopmentReset();
    OpenBoosterPanel();
    EXPECT_FALSE(Shows("RiverFooterButton"));
    EXPECT_EQ(FooterBans(), 0);
}

/// A race whose stored score and last island seen lie outside the river.
TEST(RiverAdventureData, AStoredScoreOrIslandOffTheRiverKeepsWhatTheRestOfTheRecordShows)
{
    constexpr int Largest = std::numeric_limits<int>::max();
    struct Case
    {
        int score, last;
        bool boat7Left, boat14Left;
        int heldScore, heldLast;
    };
    const Case cases[] = {
        {9, 9, false, false, 9, 9},
        {9, 4, false, false, 9, 4},
        {21, 21, true, true, 21, 21},
        // A score past the river is the island that the board last showed, or the checkpoint stayed past.
        {22, 3, false, false, 3, 3},
        {Largest, 3, false, false, 3, 3},
        {-5, 3, false, false, 3, 3},
        {22, 3, true, false, 7, 3},
        {-1, 30, true, true, 14, 14},
        {30, 30, false, false, 0, 0},
        // The board never shows an island past the score, nor one off the river.
        {5, -1, false, false, 5, 5},
        {5, -5, false, false, 5, 5},
        {5, 22, false, false, 5, 5},
        {5, Largest, false, false, 5, 5},
        {5, 9, false, false, 5, 5},
    };
    for (const Case& c : cases)
    {
        RiverAdventureData record;
        record.currentScore = c.score;
        record.lastStageVisited = c.last;
        record.boat7Left = c.boat7Left;
        record.boat14Left = c.boat14Left;
        RangeCheck range;
        record.HoldToRange(range);
        const std::string row = Format("score {0}, island {1}", c.score, c.last);
        EXPECT_EQ(record.currentScore, c.heldScore) << row;
        EXPECT_EQ(record.lastStageVisited, c.heldLast) << row;
        EXPECT_EQ(range.Outside().empty(), c.heldScore == c.score && c.heldLast == c.last) << row;
    }
}

/// One number of a race at island 3 that no race could have stored.
class RiverScoreTest : public RiverAdventureTest, public testing::WithParamInterface<StoredNumber>
{
};

TEST_P(RiverScoreTest, AStoredScoreOrIslandOffTheRiverIsReportedOnceAndTheRaceGoesOnFromItsIsland)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        StartRace();
        WinLevels(3);
        // The board shows the move, and closes by itself.
        River().OpenMainPanel();
        Until("RiverPanel");
        Gone("RiverPanel");
        GoHome();
        ASSERT_EQ(Record().GetLastVisitedStage(), 3);
        Prefs::SetInt("coins-before", Coins());
    });
    OpenData();
    SetStoredMember(RiverAdventureDataManager::KEY_FOR_SAVE, GetParam().field, GetParam().value);

    const LogRecorder log;
    LaunchGame();
    GoHome();
    // Nothing is paid for an island not reached, and the race runs on.
    EXPECT_EQ(Record().GetCurrentScore(), 3);
    EXPECT_EQ(Record().GetLastVisitedStage(), 3);
    EXPECT_FALSE(Record().GetIsCompleted());
    EXPECT_TRUE(Record().GetShowWhatYouLose());
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
    // The button opens the board on the player's island, with the mine cart.
    Tap("RiverButton");
    Until("RiverPanel");
    RunSeconds(3);
    EXPECT_TRUE(Shows("LEVEL 3/21"));
    EXPECT_TRUE(Shows("RiverMineCart"));
    Tap("Close");
    Gone("RiverPanel");
    WinLevels(1);
    EXPECT_EQ(Record().GetCurrentScore(), 4);
    EXPECT_EQ(log.Count("The stored record RIVER_ADVENTURE_SAVE_KEY is damaged"), 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, RiverScoreTest,
                         testing::ValuesIn(InBothEditions<StoredNumber>({
                             {"ScorePastTheRiver", "CurrentScore", 22},
                             {"ScoreLargest", "CurrentScore", std::numeric_limits<int>::max()},
                             {"ScoreNegative", "CurrentScore", -5},
                             {"IslandMinusOne", "LastStageVisited", -1},
                             {"IslandMinusFive", "LastStageVisited", -5},
                             {"IslandPastTheRiver", "LastStageVisited", 22},
                             {"IslandLargest", "LastStageVisited", std::numeric_limits<int>::max()},
                         })),
                         NameOfStoredNumber<testing::TestParamInfo<StoredNumber>>);

/// A stored end of the running race that no window could have.
class RiverDamagedEndTest : public RiverAdventureTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(RiverDamagedEndTest, IsReportedOnceAndTheRunningRaceGoesOnToItsEnd)
{
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        StartRace();
        WinLevels(3);
        GoHome();
        Prefs::SetString("race-end", ToText(Record().GetCurrentAdventureEndTime()));
    });
    StayAway(TimeSpan::FromHours(1));
    OpenData();
    SetStoredMember(RiverAdventureDataManager::KEY_FOR_SAVE, GetParam().member, GetParam().value);
    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(log.Count("RIVER_ADVENTURE_SAVE_KEY is damaged"), 1);
    EXPECT_TRUE(River().IsEventPeriodActive());
    EXPECT_TRUE(Record().GetIsExpired());
    EXPECT_EQ(Record().GetCurrentScore(), 3);
    EXPECT_EQ(ToText(Record().GetCurrentAdventureEndTime()), Prefs::GetString("race-end"));
    EXPECT_FALSE(River().ShouldShowEarlyEndedPanel());
}

std::vector<DamagedMember> DamagedRiverEnds()
{
    std::vector<DamagedMember> rows = DamagedMembers({"EventEndTime"}, {-1, -5});
    std::ranges::copy(DamagedMembers({"CurrentAdventureEndInstant"}, {std::numeric_limits<int>::max()}),
                      std::back_inserter(rows));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Members, RiverDamagedEndTest, testing::ValuesIn(DamagedRiverEnds()), NameOfDamagedMember);

TEST_F(RiverAdventureTest, TheMineCartPaysAndThenStaysAwayForAnHour)
{
    StartRace();
    GoHome();
    const int coins = Coins();
    River().OpenMainPanel();
    RunSeconds(3);
    Tap("RiverMineCart");
    RunSeconds(3);
    EXPECT_GT(Coins(), coins);
    const int paid = Coins();
    Tap("Close");
    Gone("RiverPanel");

    Skip(59 * 60);
    River().OpenMainPanel();
    RunSeconds(3);
    EXPECT_FALSE(Shows("RiverMineCart"));
    Tap("Close");
    Gone("RiverPanel");

    Skip(60);
    River().OpenMainPanel();
    RunSeconds(3);
    Tap("RiverMineCart");
    RunSeconds(1);
    EXPECT_GT(Coins(), paid);
}

TEST_F(RiverAdventureTest, GivingUpALevelInARaceShowsTheRaceAtRisk)
{
    StartRace();
    GoHome();
    OpenNextLevel();
    Lose();
    Tap("Close");
    Until("WhatYouWillLose");
    EXPECT_TRUE(World::Find<RiverAdventureWhatYouLose>()->Owner()->ActiveSelf());
}

TEST_F(RiverAdventureTest, GivingUpALevelWithNoRaceRunningPutsNoRiverInTheBox)
{
    LaunchAtHome(RiverLevel);
    ASSERT_FALSE(Record().GetShowWhatYouLose());
    OpenNextLevel();
    Lose();
    Until("Close");
    // The revive offer has built its give-up box.
    const auto page = RevivePage<RiverAdventureWhatYouLose>();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->Owner()->ActiveSelf());
}

TEST_F(RiverAdventureTest, TheScoreStopsAtTheLastIslandAndItsPrizeIsOfferedUntilPaid)
{
    StartRace();
    WinLevels(25);
    EXPECT_EQ(Record().GetCurrentScore(), 21);
    // The board showed the last island before the prize was paid.
    Record().SetLastVisitedStage(21);
    EXPECT_TRUE(River().CheckpointConditionalShow());
    EXPECT_EQ(River().HandlePopupToShow(), Ref<IPopup>(River().GetMainPanel()));

    const int coins = Coins();
    River().OpenMainPanel();
    Until("RiverClaim");
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_FALSE(Record().GetShowWhatYouLose());
    const int finishers = static_cast<int>(River().Machine().Tokens().size());
    EXPECT_EQ(Coins(), coins + RiverAdventureViewWinner::ShareOf(finishers));
    EXPECT_TRUE(Shows(Format("You are sharing this reward with {0} other winners!", finishers - 1)));
    EXPECT_FALSE(River().CheckpointConditionalShow());
}

TEST_F(RiverAdventureTest, TheTestMenusJumpAtTheLastIslandStoresNoIslandPastItAndPaysNothing)
{
    EarlierLaunch([&] {
        SetDevice("test_device", "true");
        StartRace();
        Tap("Close");
        Gone("RiverPanel");
        WinLevels(21);
        Record().SetLastVisitedStage(21);
        Record().SetIsCompleted(true);
        const int coins = Coins();
        Tap("DevTabs");
        Tap("River");
        Tap("RiverPointJump");
        RunSeconds(2);
        EXPECT_EQ(Record().GetCurrentScore(), 21);
        EXPECT_EQ(Record().GetLastVisitedStage(), 21);
        EXPECT_EQ(Coins(), coins);
    });
    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(Record().GetLastVisitedStage(), 21);
    EXPECT_EQ(log.Count("The stored record RIVER_ADVENTURE_SAVE_KEY is damaged"), 0);
}

TEST_F(RiverAdventureTest, AStepShowsWhoReachedTheIslandAndIsNotPlayedAgain)
{
    StartRace();
    WinLevels(1);
    const auto onIsland = [](int island) {
        // The player and every rival whose run reaches the island.
        return 1 + std::ranges::count_if(Record().GerRiverBots(), [&](const RiverBot& bot) {
                   return !bot.isPlayer && bot.roundLimit >= island;
               });
    };
    ASSERT_LT(onIsland(1), onIsland(0));
    River().OpenMainPanel();
    Until(Format("PLAYERS {0}/100", onIsland(1)));
    EXPECT_EQ(Record().GetLastVisitedStage(), 1);
}

TEST_F(RiverAdventureTest, LeavingAtACheckpointPaysAndEndsTheRaceAtOnce)
{
    StartRace();
    WinLevels(7);
    River().OpenMainPanel();
    Until("RiverLeave");
    const int coins = Coins();
    const int prize = River().GetCastProperties().tier7Rewards.at(0).First().rewardAmount;
    Tap("RiverLeave");
    RunUntil([&] { return Coins() == coins + prize; }, "the prize");
    // Paid in the frame that ends the race, while the boat is still to sail.
    EXPECT_FALSE(Record().GetIsExpired());
    EXPECT_FALSE(Record().GetShowWhatYouLose());
    EXPECT_FALSE(Record().GetBoat7Left());
    EXPECT_EQ(Record().GetCurrentScore(), 0);
    EXPECT_EQ(Record().GetRetryLimitTime(), Now().Date().AddDays(1).Ticks());
    EXPECT_EQ(Record().GetAttempt(), 2);
    EXPECT_TRUE(River().ShouldShowRetryPanel());
    EXPECT_FALSE(River().HandlePopupToShow());
}

// A race left with the checkpoint's prize is followed by the next one from midnight on, in this launch and the next;
// only a lost race has the half hour's wait.
TEST_F(RiverAdventureTest, AfterLeavingAtACheckpointTheNextRaceWaitsForTheDaysEnd)
{
    const auto waits = [] {
        EXPECT_TRUE(River().ShouldShowRetryPanel());
        EXPECT_FALSE(River().HandlePopupToShow());
        EXPECT_NEAR(MinutesLeft(River().RetryTimeRemaining()), MinutesLeft(Now().Date().AddDays(1) - Now()), 1);
    };
    EarlierLaunch([&] {
        StartRace();
        WinLevels(7);
        River().OpenMainPanel();
        Tap("RiverLeave");
        RunUntil([] { return !Record().GetIsExpired(); }, "the end of the race");
        GoHome();
        Skip(31 * 60);
        RunSeconds(1);
        waits();
    });
    StayAway(TimeSpan::FromHours(12));
    LaunchGame();
    GoHome();
    ASSERT_EQ(Now().Date(), DateTime(2026, 3, 4));
    waits();
    Tap("RiverButton");
    Until("RiverRetryOk");
    Tap("RiverRetryOk");
    Gone("RiverRetryOk");

    // At midnight the invitation to the next race comes by itself.
    SkipTo(DayOfWeek::Thursday, TimeSpan::FromSeconds(30));
    Until("RiverStart");
    EXPECT_FALSE(River().ShouldShowRetryPanel());
}

TEST_F(RiverAdventureTest, StayingAtACheckpointSendsTheBoatAwayWithItsRiders)
{
    StartRace();
    WinLevels(7);
    River().OpenMainPanel();
    Until("RiverStay");
    Tap("RiverStay");
    RunSeconds(1);
    EXPECT_TRUE(Record().GetBoat7Left());
    EXPECT_TRUE(
        std::ranges::none_of(Record().GerRiverBots(), [](const RiverBot& bot) { return bot.dropOutLevel == 7; }));
    EXPECT_TRUE(Record().GetShowWhatYouLose());
    EXPECT_FALSE(River().CheckpointConditionalShow());
    Tap("Close");
    Gone("RiverPanel");

    // The game closed after the board had shown island 14 and before the choice: the next look asks again.
    WinLevels(7);
    Record().SetLastVisitedStage(14);
    River().OpenMainPanel();
    Until("RiverLeave");
    EXPECT_TRUE(River().CheckpointConditionalShow());
}

// Flown east, the calendar leaps on by hours; the race's day, the mine cart's hour and the cooldown's half hour still
// count the time that passed.
TEST_F(RiverAdventureTest, TheRacesDayTheMineCartsHourAndTheCooldownCountRealTimeAcrossZones)
{
    Clock::SetTimeZone("America/Los_Angeles");
    EarlierLaunch([&] {
        StartRace();
        GoHome();
        TakeTheMineCart();
        ASSERT_NEAR(MinutesLeft(River().ThisAdventureTimeRemaining()), 24 * 60, 1);
    });
    StayAway(TimeSpan::FromMinutes(10));
    Clock::SetTimeZone("Asia/Kolkata");
    EarlierLaunch([&] {
        LaunchGame();
        GoHome();
        EXPECT_NEAR(MinutesLeft(River().ThisAdventureTimeRemaining()), 24 * 60 - 10, 2);
        EXPECT_FALSE(MineCartShows());
        LoseAndSeeTheEnd();
        ASSERT_NEAR(MinutesLeft(River().RetryTimeRemaining()), 30, 1);
    });
    StayAway(TimeSpan::FromMinutes(10));
    Clock::SetTimeZone("Pacific/Kiritimati");
    LaunchGame();
    GoHome();
    EXPECT_NEAR(MinutesLeft(River().RetryTimeRemaining()), 20, 2);
    EXPECT_TRUE(River().ShouldShowRetryPanel());
    Skip(21 * 60);
    RunSeconds(1);
    EXPECT_FALSE(River().ShouldShowRetryPanel());
}

// The local end kept beside each instant reads as the local clock will at that instant: half an hour after 01:30,
// on the night that summer time begins, is 03:00, and the mine cart's hour ends at 03:30.
TEST_F(RiverAdventureTest, TheLocalEndBesideAnInstantReadsAsTheClockWillThen)
{
    Clock::SetTimeZone("Europe/Berlin");
    Options().now = DateTime(2026, 3, 29, 0, 30, 0, DateTimeKind::Utc);
    StartRace();
    GoHome();
    TakeTheMineCart();
    LoseAndSeeTheEnd();
    const auto reading = [](std::int64_t local) { return DateTime(local).ToString("HH:mm"); };
    EXPECT_EQ(reading(Record().GetMineCartTime()), "03:30");
    EXPECT_EQ(reading(Record().GetRetryLimitTime()), "03:00");
    EXPECT_NEAR(MinutesLeft(River().RetryTimeRemaining()), 30, 1);
}

// A record stored before the ends were kept as instants counts its ends on the local clock, as it did.
TEST_F(RiverAdventureTest, EndsStoredInTheFormerShapeCountAsTheyDid)
{
    Clock::SetTimeZone("Asia/Kolkata");
    EarlierLaunch([&] {
        StartRace();
        GoHome();
        TakeTheMineCart();
        RunFrames(2);
        StoreInTheFormerShape({{"CurrentAdventureEndTime", Now().AddHours(5)}, {"MineCartTime", Now().AddMinutes(20)}});
    });
    StayAway(TimeSpan::FromMinutes(10));
    EarlierLaunch([&] {
        LaunchGame();
        GoHome();
        EXPECT_NEAR(MinutesLeft(River().ThisAdventureTimeRemaining()), 5 * 60 - 10, 1);
        EXPECT_FALSE(MineCartShows());
        Skip(11 * 60);
        EXPECT_TRUE(MineCartShows());
        LoseAndSeeTheEnd();
        RunFrames(2);
        StoreInTheFormerShape({{"RetryLimitTime", Now().AddMinutes(20)}});
    });
    StayAway(TimeSpan::FromMinutes(5));
    LaunchGame();
    GoHome();
    EXPECT_NEAR(MinutesLeft(River().RetryTimeRemaining()), 15, 1);
}

TEST_F(RiverAdventureTest, ALostRaceIsShownEndedAndOffersAnotherAfterHalfAnHour)
{
    StartRace();
    WinLevels(3);
    // The main panel has shown the three steps.
    Record().SetLastVisitedStage(3);
    River().CanMoveForward(false);
    EXPECT_TRUE(Record().GetRaceLost());
    EXPECT_FALSE(Record().GetShowWhatYouLose());
    EXPECT_EQ(River().HandlePopupToShow(), Ref<IPopup>(River().GetEndedPanel()));

    River().OpenEndedPanel(false);
    Until("RiverEndedContinue");
    EXPECT_EQ(Record().GetRetryLimitTime(), (Now() + TimeSpan::FromMinutes(30)).Ticks());
    EXPECT_TRUE(Record().GetWaitingStart());
    EXPECT_EQ(Record().GetAttempt(), 2);
    EXPECT_FALSE(River().HandlePopupToShow());
    Tap("RiverEndedContinue");
    Gone("RiverEnded");

    // During the cooldown the footer's START opens the countdown instead of a race, and stays on its start page.
    GoHome();
    OpenBoosterPanel();
    Tap("RiverFooterButton");
    Until("RiverRetryOk");
    EXPECT_FALSE(Record().GetShowWhatYouLose());
    EXPECT_EQ(Footer().CurrentIndex(), -1);
    EXPECT_EQ(BansOf(ZQAdType::MediumRect, "River Adventure View Retry"), 1);
    Skip(30 * 60);
    RunSeconds(1);
    EXPECT_TRUE(Shows("Now"));
    Tap("RiverRetryOk");
    Gone("RiverRetryOk");
    EXPECT_EQ(BansOf(ZQAdType::Banner, "River Adventure View Retry"), 0);
    EXPECT_EQ(BansOf(ZQAdType::MediumRect, "River Adventure View Retry"), 0);
}

/// When and how the ended panel of a lost race was closed before the river's button was tapped again.
struct EndedPanelClose
{
    std::string name;
    /// Game seconds after the panel had opened: its animation plays for about 1.3, and the X or the key then takes
    /// effect as soon as it can be reached.
    double seconds = 0;
    bool backKey = false;
    GameConfig edition = GameConfig::Iap;
};

void PrintTo(const EndedPanelClose& close, std::ostream* out)
{
    *out << close.name;
}

class RiverEndedPanelTest : public RiverAdventureTest
{
protected:
    /// The river's events of that name, oldest first.
    static std::vector<Json> RiverEvents(std::string_view event)
    {
        std::vector<Json> sent = SentEvents(event);
        std::erase_if(sent, [](const Json& each) { return each["challenge_name"].AsString() != "FirstTryChallenge"; });
        return sent;
    }

    static bool EndedIsOpen() { return River().GetEndedPanel()->IsOpen(); }

    /// How many name plates of the player the screen shows.
    static std::ptrdiff_t PlayerPlates()
    {
        const std::string name = DEZLeaderBoardController::Get()->GetPlayerName();
        return std::ranges::count_if(Ui::ListVisible(), [&](const Ui::VisibleItem& item) { return item.text == name; });
    }
};

class RiverEndedPanelClosedTest : public RiverEndedPanelTest, public testing::WithParamInterface<EndedPanelClose>
{
};

TEST_P(RiverEndedPanelClosedTest, EndsTheRaceOnceAndTheNextRaceIsTheSecond)
{
    const EndedPanelClose& close = GetParam();
    Options().launch.config = close.edition;
    StartRace();
    GoHome();
    WinLevels(2);
    // The main panel has shown the two steps.
    Record().SetLastVisitedStage(2);
    River().CanMoveForward(false);
    River().OpenEndedPanel(false);
    RunUntil(EndedIsOpen, "the ended panel's opening");
    RunSeconds(close.seconds);
    if (close.backKey)
        PressKey(Key::Escape);
    else
        Tap("Close");
    const DateTime closed = Now();
    // The end is the player's as soon as the panel goes, and the river's button offers the next race after the wait.
    Tap("RiverButton");
    Until("RiverRetryOk");
    EXPECT_FALSE(Shows("RiverEnded"));
    RunSeconds(6);
    const std::vector<Json> ends = RiverEvents("zq_challenge_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["end_reason"].AsString(), "lost");
    EXPECT_EQ(ends[0]["challenge_result"].AsString(), "2");
    EXPECT_EQ(ends[0]["attempt_number"].AsString(), "1");
    EXPECT_EQ(Record().GetAttempt(), 2);
    EXPECT_FALSE(Record().GetIsExpired());
    EXPECT_LE(std::abs((DateTime(Record().GetRetryLimitTime()) - (closed + TimeSpan::FromMinutes(30))).TotalSeconds()),
              1);
    Tap("RiverRetryOk");
    Gone("RiverRetryOk");

    // The next race starts after the wait and is the second.
    Skip(31 * 60);
    RunSeconds(1);
    River().ActivateRiverAdventure(true);
    EXPECT_TRUE(Record().GetShowWhatYouLose());
    EXPECT_EQ(RiverEvents("zq_challenge_start").back()["attempt_number"].AsString(), "2");
    EXPECT_EQ(RiverEvents("zq_challenge_end").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Roads, RiverEndedPanelClosedTest,
                         testing::ValuesIn(InBothEditions<EndedPanelClose>({
                             {.name = "XAtTheStartOfItsAnimation"},
                             {.name = "BackKeyInTheMiddle", .seconds = 0.5, .backKey = true},
                         })),
                         NameOfStoredNumber<testing::TestParamInfo<EndedPanelClose>>);

TEST_F(RiverEndedPanelTest, TheTestMenusLossAfterTheQueuesEndedPanelWasClosedEndsNothingMoreAndShowsOneToken)
{
    Options().launch.config = GameConfig::Ad;
    SetDevice("test_device", "true");
    StartRace();
    GoHome();
    WinLevels(1);
    // The board shows the step, and closes by itself.
    River().OpenMainPanel();
    Until("RiverPanel");
    Gone("RiverPanel");
    River().CanMoveForward(false);

    // The home screen's queue shows the end, and its X closes it while the tokens move.
    const Ref<IPopup> ended = River().HandlePopupToShow();
    ASSERT_EQ(ended, Ref<IPopup>(River().GetEndedPanel()));
    ended->Show();
    RunUntil(EndedIsOpen, "the ended panel's opening");
    Tap("Close");
    Tap("DevTabs");
    Tap("River");
    Tap("RiverShowEnded");
    RunUntil(EndedIsOpen, "the ended panel's second opening");
    std::ptrdiff_t plates = 0;
    for (int step = 0; step < 30; ++step)
    {
        plates = std::max(plates, PlayerPlates());
        RunSeconds(0.1);
    }
    EXPECT_EQ(plates, 1);
    const std::vector<Json> ends = RiverEvents("zq_challenge_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["challenge_result"].AsString(), "1");
    EXPECT_EQ(Record().GetAttempt(), 2);
}

/// How far the ended panel of a race had come when the game was killed.
struct EndedPanelKill
{
    std::string name;
    /// The race's score, which the board has shown.
    int score = 3;
    /// The race's day ran out, rather than a level being given up.
    bool outOfTime = false;
    /// Game seconds after the panel was asked to open; 0 is the frame that opens it.
    double seconds = 0;
    /// The panel's animation had ended: the race's end had been stored.
    bool animationEnded = false;
    GameConfig edition = GameConfig::Iap;
};

void PrintTo(const EndedPanelKill& kill, std::ostream* out)
{
    *out << kill.name;
}

class RiverEndedPanelKilledTest : public RiverAdventureTest, public testing::WithParamInterface<EndedPanelKill>
{
};

TEST_P(RiverEndedPanelKilledTest, ARelaunchShowsTheEndAgainOrTheNextRaceWithWinsCounting)
{
    const EndedPanelKill& kill = GetParam();
    Options().launch.config = kill.edition;
    EarlierLaunch(
        [&] {
            StartRace();
            WinLevels(kill.score);
            if (kill.score > 0)
            {
                // The board shows the steps, and closes by itself.
                River().OpenMainPanel();
                Until("RiverPanel");
                Gone("RiverPanel");
            }
            GoHome();
            ASSERT_EQ(Record().GetLastVisitedStage(), kill.score);
            if (kill.outOfTime)
            {
                Record().SetCurrentAdventureEndTime(Now().Ticks());
                Record().SetCurrentAdventureEndInstant(AppTime::Get()->CurrentInstant().Ticks());
                Skip(60);
            }
            else
            {
                River().CanMoveForward(false);
            }
            River().OpenEndedPanel(kill.outOfTime);
            if (kill.seconds > 0)
                RunSeconds(kill.seconds);
            else
                RunFrames(1);
            ASSERT_TRUE(Shows("RiverEnded"));
            ASSERT_EQ(Shows("RiverEndedContinue"), kill.animationEnded);
            // The board never stores the player past the score, even on the step that the player falls from.
            EXPECT_LE(Record().GetLastVisitedStage(), Record().GetCurrentScore());
        },
        Ending::Kill);

    StayAway(TimeSpan::FromHours(1));
    EarlierLaunch([&] {
        const LogRecorder log;
        LaunchGame();
        if (!kill.animationEnded)
        {
            // The end comes again by itself.
            Until("RiverEndedContinue");
            Tap("RiverEndedContinue");
            Gone("RiverEnded");
            EXPECT_TRUE(River().ShouldShowRetryPanel());
            Skip(31 * 60);
        }
        GoHome();
        EXPECT_FALSE(Record().GetIsExpired());
        EXPECT_EQ(Record().GetCurrentScore(), 0);
        EXPECT_EQ(Record().GetLastVisitedStage(), 0);
        // The next race starts, and counts its wins.
        Tap("RiverButton");
        Tap("RiverStart");
        RunUntil([] { return Record().GetShowWhatYouLose(); }, "the next race");
        GoHome();
        WinLevels(1);
        EXPECT_EQ(Record().GetCurrentScore(), 1);
        EXPECT_EQ(log.Count("is damaged"), 0);
    });

    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(Record().GetCurrentScore(), 1);
    EXPECT_TRUE(Record().GetShowWhatYouLose());
    EXPECT_EQ(log.Count("is damaged"), 0);
}

INSTANTIATE_TEST_SUITE_P(Bands, RiverEndedPanelKilledTest,
                         testing::ValuesIn(InBothEditions<EndedPanelKill>({
                             {.name = "LostInTheFrameItOpens"},
                             {.name = "LostHalfASecondIn", .seconds = 0.5},
                             {.name = "LostAfterItsAnimation", .seconds = 3, .animationEnded = true},
                             {.name = "LostAtTheStartHalfASecondIn", .score = 0, .seconds = 0.5},
                             {.name = "OutOfTimeHalfASecondIn", .outOfTime = true, .seconds = 0.5},
                         })),
                         NameOfStoredNumber<testing::TestParamInfo<EndedPanelKill>>);

}
}
