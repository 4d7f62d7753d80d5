/*
 * Runs the game through clock changes and compares what the player holds before, during and after
 * them. The first suite takes its cases from a table whose rows supply the progress, an optional
 * move while the clock is behind, and a text snapshot of what is held; one shared routine
 * launches, shifts the clock and compares the snapshots. The second suite plays a road of six
 * daily launches twice, on a right clock and on a wrong one, and checks the wrong road against the
 * right one and day against day. Values pass from one launch to the next through Prefs or a notes
 * file.
 */
#include "../challenges/tournament_test.h"
#include "challenges/daily/daily_reward_controller.h"
#include "challenges/daily/multiple_daily_rewards.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_properties.h"
#include "events/fortune_wheel/fortune_wheel_controller.h"
#include "events/fortune_wheel/fortune_wheel_data_manager.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "metagame/clock/app_time.h"
#include "metagame/timers/base_timer_controller.h"
#include "runtime/format.h"
#include "runtime/json.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/store_test.h"

#include <cmath>
#include <fstream>

// The device's clock set back, by an hour, a day or a week, while the game runs or between two launches, and then
// returned: the player keeps what he had, and nothing pays again.

namespace Tumbletile
{
namespace
{

// Declared ahead because the callbacks in Subject take the fixture by reference, while the fixture
// itself uses Subject.
class ClockBackTest;

// One row of the table. The rows use designated initialisers, so they must name the fields in the
// order declared here, and a field left out keeps its default.
struct Subject
{
    std::string name;
    int level = 40;
    // The daily gift row stores dates worked out from this default, 3 March at 10:00 and 4 March
    // at midnight, so a change here must be made there too.
    DateTime start = DateTime(2026, 3, 4, 10, 0, 0);
    // Given as a positive span: Run subtracts it for the step back and adds the same amount to
    // return the clock.
    TimeSpan back;
    /// Set back between two launches, or under the running game.
    bool betweenLaunches = true;
    bool market = false;
    /// Before the first launch, with the data open.
    std::function<void()> store = [] {};
    /// At the start: makes the progress that the step back must not undo.
    std::function<void(ClockBackTest&)> progress;
    /// While the clock is behind: tries for what was paid already, or makes the next move that the game offers.
    std::function<void(ClockBackTest&)> behind = [](ClockBackTest&) {};
    /// That move is one that the game may rightly pay for.
    bool paysWhileBehind = false;
    /// The progress and the goods that matter, as text.
    std::function<std::string()> held;
};

// Declared here for Run and defined below the fixture, since the rows' lambdas call its members.
// The table is a static local, built at the first call, so the registration of the tests can ask
// for its size whatever the order of initialisation.
const std::vector<Subject>& Subjects();

constexpr const char* HeldKey = "clock-back-held";

// The parameter is an index into Subjects(), not the row itself. The using-declarations are public
// so that the rows' lambdas, which are not members, can call these functions of the base class.
class ClockBackTest : public StoreTest, public testing::WithParamInterface<int>
{
public:
    using StoreTest::Buy;
    using StoreTest::Hub;
    using StoreTest::ScrollAndTap;
    using StoreTest::TapIfShown;

    /// Opens a sale's panel by its button and takes an offer there.
    void OnSale(const std::string& button, const std::function<void()>& take)
    {
        Tap(button);
        RunSeconds(1);
        take();
        RunSeconds(3);
    }

    // Both roads follow the same steps: progress, snapshot, step back, ActBehind, step forward,
    // snapshot. Within one launch the snapshots stay in local variables; between launches they are
    // kept in Prefs under HeldKey.
    void Run()
    {
        const Subject& subject = Subjects().at(GetParam());
        // Must come before the first launch, which starts at this time.
        Options().now = subject.start;
        if (!subject.betweenLaunches)
        {
            Launch(subject);
            subject.progress(*this);
            GoHome();
            // Taken at home after the progress, so it already includes what the progress paid,
            // such as a claimed reward.
            const std::string held = subject.held();
            Skip(-subject.back.TotalSeconds());
            RunSeconds(2);
            // The last comparison uses this snapshot and not the first one, because a row with
            // paysWhileBehind may rightly have gained something in between.
            const std::string heldBehind = ActBehind(subject, held);
            Skip(subject.back.TotalSeconds());
            RunSeconds(2);
            EXPECT_EQ(subject.held(), heldBehind) << "once it is back";
            return;
        }

        EarlierLaunch([&] {
            Launch(subject);
            subject.progress(*this);
            GoHome();
            Prefs::SetString(HeldKey, subject.held());
            RunFrames(2);
        });
        MoveTheClock(-subject.back);
        EarlierLaunch([&] {
            Relaunch();
            // The argument is worked out before the write: the first launch's snapshot is read and
            // checked, and then what is held after the move replaces it under the same key for the
            // last launch.
            Prefs::SetString(HeldKey, ActBehind(subject, Prefs::GetString(HeldKey)));
            RunFrames(2);
        });
        MoveTheClock(subject.back);
        // The last launch comes a minute later than the clock's return. With a week's step from
        // 10:00 on 4 March, the device goes to 25 February, then back to 4 March, a little after
        // 10:01.
        StayAway(TimeSpan::FromMinutes(1));
        Relaunch();
        EXPECT_EQ(subject.held(), Prefs::GetString(HeldKey)) << "once it is back";
        CheckClean();
    }

private:
    /// Checks that nothing was lost, makes the subject's move while the clock is behind, and gives what is held then.
    std::string ActBehind(const Subject& subject, const std::string& held)
    {
        // Compared before the move, so a loss or a payment caused by the step back alone shows
        // here, even for the rows that may be paid for their move. EXPECT lets the move go on
        // after a failure, and ASSERT could not be used in a function that returns a value.
        EXPECT_EQ(subject.held(), held) << "while the clock is behind";
        subject.behind(*this);
        GoHome();
        // Read again at home, whether or not the move found anything to tap.
        const std::string after = subject.held();
        if (!subject.paysWhileBehind)
            EXPECT_EQ(after, held) << "nothing pays again while the clock is behind";
        return after;
    }

    void Launch(const Subject& subject) { LaunchPrepared(subject.level, subject.market, subject.store); }
};

TEST_P(ClockBackTest, KeepsWhatWasHeldAndPaysNothingAgain)
{
    Run();
}

// Range leaves out its upper end, so the indices run from 0 to size - 1. The row's name becomes
// the test's name and therefore has to be unique and usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Subjects, ClockBackTest, testing::Range(0, static_cast<int>(Subjects().size())),
                         [](const auto& info) { return Subjects().at(info.param).name; });

// The part of the snapshot that most rows share. Since snapshots are compared as whole strings, a
// change in one of these four amounts, up or down, fails the test.
std::string Goods()
{
    const DataManager& hub = *DataManager::Get();
    return Format("coins {0} lives {1} powerup1 {2} booster1 {3}", hub.GetInventoryAmountOf("coins"),
                  hub.GetInventoryAmountOf("lives"), hub.GetInventoryAmountOf("powerup1"),
                  hub.GetInventoryAmountOf("booster1"));
}

/// The minute of the game's clock at which an unlimited item ends, which stays put while it runs.
std::string UnlimitedEnd(const char* item)
{
    const DataManager& hub = *DataManager::Get();
    // Leaves before the timer is dereferenced when the item is not unlimited.
    if (!hub.GetUnlimitedStateOf(item))
        return "none";
    const DateTime end = AppTime::Get()->CurrentDateTime() + hub.GetUnlimitedTimerOf(item)->TimeRemaining();
    // The format drops the seconds, so adding 30 rounds to the nearest minute: 22:00:20 becomes
    // 22:00:50 and prints 22:00, while 22:00:40 becomes 22:01:10 and prints 22:01. Small
    // differences in the timer's count then seldom change the text.
    return end.AddSeconds(30).ToString("dd HH:mm");
}

const std::vector<Subject>& Subjects()
{
    static const std::vector<Subject> subjects = {
        {
            .name = "WeeklyChallengeAnHourBackAcrossTheWeeksTurn",
            .level = 24,
            .start = DateTime(2026, 3, 9, 0, 20, 0),
            .back = TimeSpan::FromHours(1),
            .progress =
                [](ClockBackTest&) { WeeklyChallengeController::Get()->NotifyCollectableObtained(6 + 10 + 4, 0); },
            .held =
                [] {
                    // The start is a Monday at 00:20, so an hour back is Sunday at 23:20, in the
                    // week before. The 20 tokens collected on Monday, and the tier they give, must
                    // still be there.
                    const WeeklyChallengeDataManager& record = WeeklyChallengeController::Get()->Record();
                    return Format("tier {0} tokens {1} ", record.GetCurrentChallengeRewardTier(),
                                  record.GetCurrentChallengeCollectables()) +
                           Goods();
                },
        },
        {
            .name = "CarRaceAWeekBackAfterAClaim",
            .level = 30,
            .back = TimeSpan::FromDays(7),
            .progress =
                [](ClockBackTest& test) {
                    const auto race = CarRaceController::Get();
                    race->StartRace(true);
                    test.GoHome();
                    // Puts the score at the number of wins that the current tier requires, so that
                    // the race can be claimed without playing its levels.
                    race->Record().SetCurrentScore(race->GetCurrentTierSettings().requiredWins);
                    test.Tap("CarRaceButton");
                    test.Until("ClaimRace");
                    test.RunSeconds(3);
                    test.Tap("ClaimRace");
                },
            .behind =
                [](ClockBackTest& test) {
                    // Tries to claim a second time. If the button is not offered nothing is
                    // tapped; if it is and it pays, the tier or the goods differ from the first
                    // snapshot.
                    if (test.TapIfShown("CarRaceButton"))
                        test.TapIfShown("ClaimRace", 5);
                },
            .held = [] { return Format("tier {0} ", CarRaceController::Get()->Record().GetCurrentLevel()) + Goods(); },
        },
        {
            .name = "PuzzleSaleAWeekBack",
            .level = 30,
            .back = TimeSpan::FromDays(7),
            .market = true,
            .store = [] { Prefs::SetString(PuzzleSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})"); },
            .progress =
                [](ClockBackTest& test) { test.OnSale("PuzzleSaleButton", [&] { test.Buy("PuzzleSaleBuy1"); }); },
            .held = [] { return Format("pieces {0} ", PuzzleSaleDataManager::Get()->GetPiecesClaimed()) + Goods(); },
        },
        {
            .name = "EndlessSaleAWeekBack",
            .level = 50,
            .start = DateTime(2026, 3, 6, 10, 0, 0),
            .back = TimeSpan::FromDays(7),
            .market = true,
            .store = [] { Prefs::SetString(EndlessSaleDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})"); },
            // The chain's first offer is free.
            .progress =
                [](ClockBackTest& test) {
                    test.OnSale("EndlessSaleButton", [&] { test.ScrollAndTap("EndlessSaleBuy"); });
                },
            .behind =
                [](ClockBackTest& test) {
                    if (!test.TapIfShown("EndlessSaleButton"))
                        return;
                    test.RunSeconds(1);
                    // A count of zero here would mean that the claim was forgotten. The free offer
                    // is then taken once more, so that a second payment would show in the goods;
                    // with the claim kept, nothing is tapped.
                    if (EndlessSaleDataManager::Get()->GetPiecesClaimed() == 0)
                        test.ScrollAndTap("EndlessSaleBuy");
                    test.RunSeconds(3);
                },
            .held = [] { return Format("pieces {0} ", EndlessSaleDataManager::Get()->GetPiecesClaimed()) + Goods(); },
        },
        // Those that held before the clock rule: kept so.
        {
            .name = "PickOneSaleAWeekBack",
            .back = TimeSpan::FromDays(7),
            .market = true,
            .store = [] { Prefs::SetString(PickOneDataManager::KEY_FOR_SAVE, R"({"FirstTimeShowing": false})"); },
            .progress =
                [](ClockBackTest& test) { test.OnSale("PickOneSaleButton", [&] { test.Buy("PickOneOffer2"); }); },
            .held =
                [] {
                    // Read from the saved text and not from the running manager, so this checks
                    // what was stored.
                    const Json record = Json::Parse(Prefs::GetString(PickOneDataManager::KEY_FOR_SAVE));
                    return Format("completed {0} ", record["IsCompleted"].AsBool()) + Goods();
                },
        },
        {
            .name = "GemChallengeAWeekBack",
            .back = TimeSpan::FromDays(7),
            .progress = [](ClockBackTest&) { GemChallengeController::Get()->CollectGems(5, true); },
            .held =
                [] {
                    const GemChallengeDataManager& record = GemChallengeController::Get()->Record();
                    return Format("gems {0} bronze {1} ", record.GetTokensHeld(), record.GetBronzeClaimed()) + Goods();
                },
        },
        {
            .name = "DailyGiftADayBackAfterItsFirstRow",
            .back = TimeSpan::FromDays(1),
            // On the third day of a streak.
            .store =
                [] {
                    // The day before the default start. LastTimeTokenCollected is this moment, and
                    // LastTimeShown is the midnight that begins 4 March, the day of the launch.
                    const DateTime yesterday = DateTime(2026, 3, 3, 10, 0, 0);
                    // Format takes single braces as placeholders, so the braces of the JSON object
                    // itself are doubled.
                    Prefs::SetString(DailyRewardDataManager::KEY_FOR_SAVE,
                                     Format(R"({{"LastTimeTokenCollected": {0}, "LastTimeShown": {1}, )"
                                            R"("CurrentDailyRewardsStreak": 2, "FirstTimeShowing": false}})",
                                            yesterday.Ticks(), yesterday.AddDays(1).Date().Ticks()));
                },
            .progress =
                [](ClockBackTest& test) {
                    test.Tap("DailyRewardButton");
                    test.Tap("ClaimDailyGift");
                    test.RunSeconds(1);
                },
            // The next row, for a video.
            .behind =
                [](ClockBackTest& test) {
                    // The taps depend on each other, and the chain stops at the first one that is
                    // not shown. The row then simply gains nothing, which paysWhileBehind also
                    // accepts.
                    if (test.TapIfShown("DailyRewardButton") && test.TapIfShown("WatchDailyVideo") &&
                        test.TapIfShown("FinishAd"))
                        test.RunSeconds(1.5);
                },
            .paysWhileBehind = true,
            .held =
                [] {
                    return Format("rows {0} claimed {1} ",
                                  Prefs::GetInt(MultipleDailyRewards::MultipleDailyRewardsSaveKey),
                                  DailyRewardController::Get()->Record().GetRewardClaimedToday()) +
                           Goods();
                },
        },
        {
            .name = "FortuneWheelADayBackAfterTheFreeSpin",
            .back = TimeSpan::FromDays(1),
            .betweenLaunches = false,
            .progress =
                [](ClockBackTest& test) {
                    test.Tap("FortuneWheelButton");
                    test.Tap("SpinButton");
                    test.RunSeconds(16);
                },
            // A spin for a video, which stores the earlier day as the day of the last spin.
            .behind =
                [](ClockBackTest& test) {
                    if (test.TapIfShown("FortuneWheelButton") && test.TapIfShown("SpinButton"))
                    {
                        // The result is ignored: with or without a video to finish, the wheel gets
                        // the same 16 seconds before the snapshot.
                        test.TapIfShown("FinishAd");
                        test.RunSeconds(16);
                    }
                },
            .paysWhileBehind = true,
            .held =
                [] {
                    const FortuneWheelDataManager& record = FortuneWheelController::Get()->Record();
                    // Adds up the wins of all 16 slots, so that a prize counts wherever the wheel
                    // stopped. The snapshot also holds whether a free spin is available, so one
                    // given back by the step alone fails the check made before the second spin.
                    int won = 0;
                    for (int slot = 0; slot < 16; ++slot)
                        won += record.NoOfTimesRewardCollected(slot);
                    return Format("spin {0} won {1} free {2} ", record.GetCurrentSpin(), won,
                                  FortuneWheelController::Get()->HasAvailableFreeSpins()) +
                           Goods();
                },
        },
        {
            .name = "JigsawADayBackOnItsFirstDay",
            .level = 60,
            .back = TimeSpan::FromDays(1),
            .progress =
                [](ClockBackTest& test) {
                    test.Tap("JigsawButton");
                    test.Tap("JigsawStart");
                    test.Until("JigsawPanel");
                    test.TapIfShown("JigsawInfoOk");
                    test.GoHome();
                    // Set after the event has been started and left, so the snapshot has a number
                    // of pieces that a restarted event would lose.
                    JigsawController::Get()->Record().SetAmountOfAvailablePieces(3);
                },
            .held =
                [] {
                    const JigsawDataManager& record = JigsawController::Get()->Record();
                    return Format("started {0} pieces {1} picture {2} ", !record.GetFirstTimeShowing(),
                                  record.GetAmountOfAvailablePieces(), record.GetLastEventIndex()) +
                           Goods();
                },
        },
        {
            .name = "LivesAnHourBackWhileTheyRefill",
            .back = TimeSpan::FromHours(1),
            .betweenLaunches = false,
            .progress = [](ClockBackTest&) { ClockBackTest::Hub().DebugChangeInventoryItemAmount("lives", -3); },
            .held = [] { return Goods(); },
        },
        {
            .name = "LivesAnHourBackBetweenLaunches",
            .back = TimeSpan::FromHours(1),
            .progress = [](ClockBackTest&) { ClockBackTest::Hub().DebugChangeInventoryItemAmount("lives", -3); },
            .held = [] { return Goods(); },
        },
        {
            .name = "UnlimitedTimeADayBack",
            .back = TimeSpan::FromDays(1),
            .progress =
                [](ClockBackTest&) {
                    // The amounts are minutes: 36 * 60 is 36 hours, longer than the step of a day.
                    // Granted shortly after 10:00 on 4 March, both goods end at about 22:00 on the
                    // 5th, and that end must read the same in all three launches.
                    ClockBackTest::Hub().UpdateUserInventoryFromRewards(
                        {BaseReward::Unlimited("lives", 36 * 60), BaseReward::Unlimited("booster1", 36 * 60)}, true);
                },
            .held =
                [] {
                    return Format("lives until {0} booster1 until {1}", UnlimitedEnd("lives"),
                                  UnlimitedEnd("booster1"));
                },
        },
    };
    return subjects;
}

/// A device's clock wrong for good from the second launch of a road of one launch a day, and what is done to it under
/// that launch, after a level lost.
struct WrongClock
{
    const char* name;
    /// Before the second launch, and under it.
    TimeSpan before;
    // Applied while the second launch runs, after its notes are written, so its effect is first
    // seen in the third launch. Zero means no step.
    TimeSpan under;
    GameConfig edition = GameConfig::Iap;
};

/// Each launch loses a level. The time by which the device's clock moves on counts as time passed: lives refill, the
/// day turns and the weekly countdown moves as on the road with a right clock.
class WrongClockTest : public StoreTest, public testing::WithParamInterface<WrongClock>
{
protected:
    /// Per launch: the lives at home and after the lost level, the day, and the weekly challenge's countdown.
    struct Day
    {
        int lives = 0;
        int livesAfter = 0;
        DateTime date;
        TimeSpan weekLeft;
    };

    // Plays six launches, a day apart, and returns one Day for each line of notes. Two zero spans
    // give the road with a right clock.
    std::vector<Day> Road(const std::string& name, TimeSpan before, TimeSpan under)
    {
        // Kept so that the time can be put back at the end and the next road begins at the same
        // moment; otherwise its days and countdowns could not be compared with this one's.
        const DateTime start = Options().now;
        const std::string notes = DataFolder::Path() + "/" + name + ".road";
        // Each road has its own data folder, so the second does not start from the first one's
        // save. The notes lie beside that folder, not in it.
        Options().launch.dataPath = DataFolder::Path() + "/" + name;
        for (int launch = 0; launch < 6; ++launch)
        {
            if (launch == 1)
                MoveTheClock(before);
            EarlierLaunch([&] {
                if (launch == 0)
                    LaunchPrepared(24, false, [] {});
                else
                    Relaunch();
                GoHome();
                const int lives = Hub().LivesCount();
                Lose();
                GoHome();
                // Opened for appending, since each launch adds its own line: lives before and
                // after the lost level, then the date and the countdown in ticks, in the order in
                // which they are read below.
                std::ofstream(notes, std::ios::app)
                    << lives << ' ' << Hub().LivesCount() << ' ' << AppTime::Get()->CurrentDate().ToDateTime().Ticks()
                    << ' ' << WeeklyChallengeController::Get()->TimeUntilEndOfEvent().Ticks() << '\n';
                if (launch == 1 && under != TimeSpan::Zero())
                {
                    Skip(under.TotalSeconds());
                    RunSeconds(5);
                }
            });
            StayAway(TimeSpan::FromDays(1));
        }
        Options().now = start;
        std::vector<Day> days;
        std::ifstream file(notes);
        for (std::int64_t date = 0, left = 0; file.good();)
        {
            Day day;
            // A Day is added only when all four numbers were read. After the last line the stream
            // is still good, so the loop runs once more, fails here and ends without an extra
            // entry.
            if (file >> day.lives >> day.livesAfter >> date >> left)
                days.push_back({day.lives, day.livesAfter, DateTime(date), TimeSpan(left)});
        }
        return days;
    }
};

TEST_P(WrongClockTest, LivesDaysAndWeeksGoOnAsOnARightClock)
{
    const WrongClock& wrong = GetParam();
    // Set before both roads, so that they differ in nothing but the clock.
    Options().launch.config = wrong.edition;
    const std::vector<Day> right = Road("right", {}, {});
    const std::vector<Day> road = Road("wrong", wrong.before, wrong.under);
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(road.size(), right.size());
    // Starts at the second launch, as each day is compared with the one before it.
    for (std::size_t launch = 1; launch < road.size(); ++launch)
    {
        SCOPED_TRACE(launch);
        // Lives are compared with the right road in this edition alone; the day and the countdown
        // are checked in both.
        if (wrong.edition == GameConfig::Iap)
        {
            EXPECT_EQ(road[launch].lives, right[launch].lives);
            EXPECT_EQ(road[launch].livesAfter, right[launch].livesAfter);
        }
        // The launch a year ahead has its own day and week.
        if (launch == 1 && wrong.before != TimeSpan::Zero())
            continue;
        // Compared with the wrong road's own previous day and not with the right road. After a
        // year ahead and the correction, the third launch must therefore show the day after the
        // second's, still a year on, and not return to the device's date.
        EXPECT_EQ(road[launch].date, road[launch - 1].date.AddDays(1));
        // A day off the countdown, or the week turned and six days on it.
        const double moved =
            std::fmod((road[launch - 1].weekLeft - road[launch].weekLeft).TotalHours() + 7 * 24, 7 * 24);
        // In hours: from 100 left to 76 gives 24 + 168 = 192, and the remainder by 168 is 24.
        // Across the week's turn, from 10 left to 154 gives -144 + 168 = 24 as well. Adding the
        // week first matters because fmod keeps the sign of a negative value.
        EXPECT_NEAR(moved, 24, 0.5);
    }
}

// The fields are given by position: name, before, under, edition. An empty before means that the
// second launch starts on a right clock, so its day and countdown are checked too; a row without
// an edition runs as Iap.
INSTANTIATE_TEST_SUITE_P(
    Roads, WrongClockTest,
    testing::Values(WrongClock{"AYearAheadForOneLaunchThenCorrected", TimeSpan::FromDays(365),
                               TimeSpan::FromDays(-365)},
                    WrongClock{"AYearAheadForOneLaunchThenCorrected_Ad", TimeSpan::FromDays(365),
                               TimeSpan::FromDays(-365), GameConfig::Ad},
                    WrongClock{"ThreeWeeksBehindForGood", {}, TimeSpan::FromDays(-21)},
                    WrongClock{"ThreeWeeksBehindForGood_Ad", {}, TimeSpan::FromDays(-21), GameConfig::Ad}),
    [](const auto& info) { return std::string(info.param.name); });

}
}
