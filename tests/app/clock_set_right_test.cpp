#include "challenges/daily/daily_reward_data_manager.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "device/journal.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/value_assets.h"
#include "metagame/timers/base_timer_controller.h"
#include "runtime/format.h"
#include "runtime/json.h"

#include "store/store_test.h"
#include <sstream>

// The device's clock set back two days and, a minute later, set right again to within moments of the game's time, on
// either side of it, as a clock set by the network is: no time passes for it. Lives, an unlimited good, an event's
// countdown and the day go on as by the real time that passed.

namespace Tumbletile
{
namespace
{

constexpr const char* KeptKey = "clock-set-right-kept";

/// Where the clock is set right: under the running game, while it is closed, or while it is closed after a restart
/// of the machine and a launch on the clock that is still behind.
enum class Where
{
    WithinALaunch,
    BetweenLaunches,
    AfterARestart,
};

struct SetRight
{
    std::string name;
    Where where;
    /// Where the device's clock then reads, from the real time: exactly, short of it or past it.
    TimeSpan off;
};

/// What the real time that passed is seen by, as the game shows it.
struct Kept
{
    DateTime instant;
    SimplifiedDateStruct date;
    TimeSpan nextLife;
    TimeSpan booster;
    TimeSpan weekLeft;

    static Kept Now()
    {
        const DataManager& hub = *DataManager::Get();
        const AppTime& clock = *AppTime::Get();
        const auto booster = hub.GetUnlimitedTimerOf("booster1");
        const auto lives = hub.LivesTimer();
        return {
            .instant = clock.CurrentInstant(),
            .date = clock.CurrentDate(),
            .nextLife = lives && lives->IsRunning() ? lives->TimeRemaining() : TimeSpan(),
            .booster = hub.GetUnlimitedStateOf("booster1") && booster ? booster->TimeRemaining() : TimeSpan(),
            .weekLeft = WeeklyChallengeController::Get()->TimeUntilEndOfEvent(),
        };
    }

    std::string Write() const
    {
        return Format("{0} {1} {2} {3} {4}", instant.Ticks(), date.ToDateTime().Ticks(), nextLife.Ticks(),
                      booster.Ticks(), weekLeft.Ticks());
    }

    static Kept Read(const std::string& text)
    {
        std::istringstream in(text);
        std::int64_t ticks[5] = {};
        for (std::int64_t& value : ticks)
            in >> value;
        return {DateTime(ticks[0], DateTimeKind::Utc), SimplifiedDateStruct(DateTime(ticks[1])), TimeSpan(ticks[2]),
                TimeSpan(ticks[3]), TimeSpan(ticks[4])};
    }
};

constexpr TimeSpan Back = TimeSpan(2 * TimeSpan::TicksPerDay);
constexpr const char* NoOnlineTime = R"({"time_urls": ["http://127.0.0.1:9/"]})";
constexpr int Lives = 5;
constexpr int LivesLost = 3;

class SetRightTest : public StoreTest
{
protected:
    /// A player with lives to come, a day of boosters and the week's challenge, at home on a right clock. No site
    /// answers for the time, which would give the game a clock that the device's cannot set.
    void Prepare()
    {
        SetDevice(NoOnlineTime);
        LaunchPrepared(24, false, [] {});
        Hub().DebugChangeInventoryItemAmount("lives", -LivesLost);
        Hub().UpdateUserInventoryFromRewards({BaseReward::Unlimited("booster1", 24 * 60)}, true);
        GoHome();
        RunSeconds(1);
        Prefs::SetString(KeptKey, Kept::Now().Write());
    }
};

class ClockSetRightTest : public SetRightTest, public testing::WithParamInterface<SetRight>
{
protected:
    /// Sets the clock right while the game runs.
    void SetRightNow() { Skip((Back + GetParam().off).TotalSeconds()); }

    /// The real time as the device's clock, set right, reads it.
    static DateTime RealNow() { return DateTime::UtcNow() - GetParam().off; }

    void ExpectAsByRealTime()
    {
        RunSeconds(2);
        const Kept before = Kept::Read(Prefs::GetString(KeptKey));
        const Kept now = Kept::Now();
        const TimeSpan passed = RealNow() - before.instant;
        ASSERT_GT(passed, TimeSpan::FromSeconds(60));
        ASSERT_LT(passed, TimeSpan::FromMinutes(10));

        // The game's time follows a clock that is later, and otherwise is the real time.
        const TimeSpan lead = std::max(GetParam().off, TimeSpan::Zero());
        // In seconds; the timers count in steps of up to a second.
        const auto near = [](double actual, double expected, double within) {
            return std::abs(actual - expected) < within;
        };
        EXPECT_PRED3(near, (now.instant - RealNow()).TotalSeconds(), lead.TotalSeconds(), 0.1) << "the game's time";
        EXPECT_EQ(now.date, before.date);
        EXPECT_EQ(Hub().LivesCount(), Lives - LivesLost);
        EXPECT_PRED3(near, now.nextLife.TotalSeconds(), (before.nextLife - passed - lead).TotalSeconds(), 1.5)
            << "the next life";
        EXPECT_PRED3(near, now.booster.TotalSeconds(), (before.booster - passed - lead).TotalSeconds(), 1.5)
            << "the boosters";
        EXPECT_PRED3(near, now.weekLeft.TotalSeconds(), (before.weekLeft - passed - lead).TotalSeconds(), 1.5)
            << "the week's challenge";
        CheckClean();
    }
};

TEST_P(ClockSetRightTest, CountsOnlyTheRealTimeThatPassed)
{
    switch (GetParam().where)
    {
    case Where::WithinALaunch:
        Prepare();
        Skip(-Back.TotalSeconds());
        RunSeconds(60);
        SetRightNow();
        break;
    case Where::BetweenLaunches:
    case Where::AfterARestart:
        EarlierLaunch([&] {
            Prepare();
            Skip(-Back.TotalSeconds());
            RunSeconds(60);
        });
        if (GetParam().where == Where::AfterARestart)
        {
            // A launch after the restart still counts what the clock moved, here the real time: the next counts
            // on the machine again.
            RestartTheMachine();
            StayAway(TimeSpan::FromSeconds(30));
            EarlierLaunch([&] {
                Relaunch();
                RunSeconds(30);
            });
        }
        StayAway(TimeSpan::FromSeconds(30));
        MoveTheClock(Back + GetParam().off);
        Relaunch();
        break;
    }
    ExpectAsByRealTime();
}

INSTANTIATE_TEST_SUITE_P(Roads, ClockSetRightTest, testing::ValuesIn([] {
                             const std::pair<const char*, TimeSpan> offs[] = {
                                 {"Exactly", TimeSpan::Zero()},
                                 {"ASecondShort", TimeSpan::FromSeconds(-1)},
                                 {"FiveSecondsShort", TimeSpan::FromSeconds(-5)},
                                 {"AnHourShort", TimeSpan::FromHours(-1)},
                                 {"ASecondPast", TimeSpan::FromSeconds(1)},
                             };
                             const std::pair<const char*, Where> wheres[] = {
                                 {"WithinALaunch", Where::WithinALaunch},
                                 {"BetweenLaunches", Where::BetweenLaunches},
                                 {"AfterARestart", Where::AfterARestart},
                             };
                             std::vector<SetRight> rows;
                             for (const auto& [where, place] : wheres)
                             {
                                 for (const auto& [off, distance] : offs)
                                     rows.push_back(
                                         {.name = std::string(off) + "_" + where, .where = place, .off = distance});
                             }
                             return rows;
                         }()),
                         [](const auto& info) { return info.param.name; });

/// The clock set back before a restart of the machine and, while the machine was off, put right or nearly.
struct AcrossARestart
{
    std::string name;
    TimeSpan back;
    /// Where the device's clock then reads, from the real time: exactly, short of it or past it.
    TimeSpan off;
    bool killed;
};

/// Shorter than this, across a restart, the clock is still behind.
constexpr TimeSpan PutRight = TimeSpan(10 * TimeSpan::TicksPerMinute);

class ClockPutRightAcrossARestartTest : public SetRightTest, public testing::WithParamInterface<AcrossARestart>
{
protected:
    /// Nothing measured the time: a clock put right is followed, or holds the game's time, and one still far behind
    /// counts what it moved, as far ahead of it as it was set back.
    static void ExpectFromTheDevicesClock()
    {
        const AcrossARestart& road = GetParam();
        const Kept before = Kept::Read(Prefs::GetString(KeptKey));
        const Kept now = Kept::Now();
        const TimeSpan ahead = now.instant - DateTime::UtcNow();
        const TimeSpan gone = now.instant - before.instant;
        const bool behind = road.off <= -PutRight;
        const auto near = [](TimeSpan actual, TimeSpan expected, double within) {
            return std::abs((actual - expected).TotalSeconds()) < within;
        };
        SimplifiedDateStruct today = before.date;
        if (behind)
        {
            EXPECT_PRED3(near, ahead, road.back, 0.1) << "the game's time";
            for (int day = 0; day < road.back.Days(); ++day)
                today.MoveDateOneDayAfter();
        }
        else
        {
            EXPECT_GE(ahead.TotalSeconds(), -0.1) << "the game's time";
            EXPECT_LE(ahead.TotalSeconds(), std::max(-road.off, TimeSpan::Zero()).TotalSeconds() + 0.1)
                << "the game's time";
        }
        EXPECT_EQ(now.date, today);
        const auto gift = Json::Parse(Prefs::GetString(DailyRewardDataManager::KEY_FOR_SAVE));
        EXPECT_EQ(SimplifiedDateStruct(DateTime(gift["LastTimeShown"].AsInt64())), today) << "the day's gift";
        EXPECT_EQ(Hub().LivesCount(), behind ? Lives : Lives - LivesLost);
        if (!behind)
            EXPECT_PRED3(near, now.nextLife, before.nextLife - gone, 1.5) << "the next life";
        EXPECT_PRED3(near, now.booster, std::max(before.booster - gone, TimeSpan::Zero()), 1.5) << "the boosters";
        if (gone < before.weekLeft)
            EXPECT_PRED3(near, now.weekLeft, before.weekLeft - gone, 1.5) << "the week's challenge";
        else
            EXPECT_PRED3(near, now.weekLeft, before.weekLeft - gone + TimeSpan::FromDays(7), 1.5)
                << "the next week's challenge";
    }
};

TEST_P(ClockPutRightAcrossARestartTest, IsFollowedAndOnlyAClockStillFarBehindCountsWhatItMoved)
{
    const AcrossARestart& road = GetParam();
    EarlierLaunch(
        [&] {
            Prepare();
            Skip(-road.back.TotalSeconds());
            RunSeconds(60);
        },
        road.killed ? Ending::Kill : Ending::Quit);
    RestartTheMachine();
    StayAway(TimeSpan::FromSeconds(2));
    MoveTheClock(road.back + road.off);
    EarlierLaunch([&] {
        Relaunch();
        RunSeconds(2);
        ExpectFromTheDevicesClock();
        CheckClean();
    });
    // On the same machine the real time counts again.
    StayAway(TimeSpan::FromSeconds(30));
    Relaunch();
    RunSeconds(2);
    ExpectFromTheDevicesClock();
    CheckClean();
}

INSTANTIATE_TEST_SUITE_P(Roads, ClockPutRightAcrossARestartTest, testing::ValuesIn([] {
                             const std::pair<const char*, TimeSpan> backs[] = {
                                 {"ADay", TimeSpan::FromDays(1)},
                                 {"AWeek", TimeSpan::FromDays(7)},
                             };
                             const std::pair<const char*, TimeSpan> offs[] = {
                                 {"Exactly", TimeSpan::Zero()},
                                 {"ASecondShort", TimeSpan::FromSeconds(-1)},
                                 {"FiveSecondsShort", TimeSpan::FromSeconds(-5)},
                                 {"ASecondPast", TimeSpan::FromSeconds(1)},
                                 // Either side of the edge between a clock put right and one still behind.
                                 {"NineMinutesShort", TimeSpan::FromMinutes(-9)},
                                 {"ElevenMinutesShort", TimeSpan::FromMinutes(-11)},
                                 {"AnHourShort", TimeSpan::FromHours(-1)},
                             };
                             std::vector<AcrossARestart> rows;
                             for (const auto& [back, distance] : backs)
                             {
                                 for (const auto& [off, by] : offs)
                                 {
                                     for (const bool killed : {false, true})
                                         rows.push_back(
                                             {.name = Format("{0}Back_{1}_{2}", back, off, killed ? "Killed" : "Quit"),
                                              .back = distance,
                                              .off = by,
                                              .killed = killed});
                                 }
                             }
                             return rows;
                         }()),
                         [](const auto& info) { return info.param.name; });

/// An hour away from the running game, in the background or with the machine asleep, and the clock set back ten
/// minutes meanwhile, or not.
struct HourAway
{
    const char* name;
    bool background;
    bool setBack;
};

class HourAwayTest : public StoreTest, public testing::WithParamInterface<HourAway>
{
};

TEST_P(HourAwayTest, CountsTheWholeHourWhateverTheClockDidMeanwhile)
{
    SetDevice(NoOnlineTime);
    LaunchPrepared(24, false, [] {});
    Hub().UpdateUserInventoryFromRewards({BaseReward::Unlimited("lives", 24 * 60)}, true);
    GoHome();
    RunSeconds(1);
    const AppTime& clock = *AppTime::Get();
    const DateTime start = clock.CurrentInstant();
    const TimeSpan left = Hub().UnlimitedLivesTimer()->TimeRemaining();

    if (GetParam().background)
        SetFocus(false);
    Pass(TimeSpan::FromHours(1).TotalSeconds());
    if (GetParam().setBack)
        Skip(-TimeSpan::FromMinutes(10).TotalSeconds());
    if (GetParam().background)
        SetFocus(true);
    RunSeconds(2);
    EXPECT_NEAR((clock.CurrentInstant() - start).TotalSeconds(), 3602, 0.1) << "the game's time";
    ASSERT_TRUE(Hub().HasUnlimitedLives());
    EXPECT_NEAR((left - Hub().UnlimitedLivesTimer()->TimeRemaining()).TotalSeconds(), 3602, 1.5)
        << "the unlimited lives";
}

INSTANTIATE_TEST_SUITE_P(Clock, HourAwayTest,
                         testing::Values(HourAway{"InTheBackground", true, false},
                                         HourAway{"InTheBackgroundSetBackTenMinutes", true, true},
                                         HourAway{"Asleep", false, false},
                                         HourAway{"AsleepSetBackTenMinutes", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Away in the background for so long, with the clock set back by as much meanwhile, or not; then a quit in order and
/// a restart of the machine, across which nothing measures the time.
struct AwayInTheBackground
{
    const char* name;
    TimeSpan away;
    bool setBack;
};

class BackgroundThenRestartTest : public SetRightTest, public testing::WithParamInterface<AwayInTheBackground>
{
};

// The quit stores the real time measured up to it, so the time spent in the background counts as much as the same
// road without the setting back.
TEST_P(BackgroundThenRestartTest, CountsTheTimeInTheBackgroundWhateverTheClockDidMeanwhile)
{
    const AwayInTheBackground& road = GetParam();
    EarlierLaunch([&] {
        Prepare();
        SetFocus(false);
        Pass(road.away.TotalSeconds());
        if (road.setBack)
            Skip(-road.away.TotalSeconds());
    });
    RestartTheMachine();
    Relaunch();
    const Kept before = Kept::Read(Prefs::GetString(KeptKey));
    const Kept now = Kept::Now();
    const TimeSpan gone = now.instant - before.instant;
    EXPECT_GE(gone, road.away) << "the game's time";
    EXPECT_LT(gone, road.away + TimeSpan::FromMinutes(1)) << "the game's time";
    EXPECT_NEAR((now.instant - DateTime::UtcNow()).TotalSeconds(), road.setBack ? road.away.TotalSeconds() : 0, 0.1)
        << "the game's time, ahead of the device's clock";
    const TimeSpan refill = TimeSpan::FromMinutes(ValueAssets::LivesRegenerationMinutes().intValue);
    const auto refilled = gone < before.nextLife ? 0 : 1 + (gone - before.nextLife).Ticks() / refill.Ticks();
    EXPECT_EQ(Hub().LivesCount(), std::min<std::int64_t>(Lives, Lives - LivesLost + refilled));
    CheckClean();
}

INSTANTIATE_TEST_SUITE_P(Clock, BackgroundThenRestartTest,
                         testing::Values(AwayInTheBackground{"AnHour", TimeSpan::FromHours(1), false},
                                         AwayInTheBackground{"AnHourSetBack", TimeSpan::FromHours(1), true},
                                         AwayInTheBackground{"ADay", TimeSpan::FromDays(1), false},
                                         AwayInTheBackground{"ADaySetBack", TimeSpan::FromDays(1), true}),
                         [](const auto& info) { return std::string(info.param.name); });

using StillScreenTest = StoreTest;

// On one machine a launch would count the real time all the same. After a restart it can count only what the clock
// moved since the reading stored last, which without that store would be the reading from before the step back.
TEST_F(StillScreenTest, AClockSetBackIsStoredAtOnceSoThatAKillAndARestartLoseNoTime)
{
    EarlierLaunch(
        [&] {
            SetDevice(NoOnlineTime);
            LaunchPrepared(24, false, [] {});
            Hub().DebugChangeInventoryItemAmount("lives", -LivesLost);
            GoHome();
            Prefs::SetString(KeptKey, Format("{0}", AppTime::Get()->CurrentDate().ToDateTime().Ticks()));
            RunSeconds(2);
            Skip(-TimeSpan::FromDays(7).TotalSeconds());
            // Within a few seconds something else is stored, with the clock's record.
            RunFrames(5);
        },
        Ending::Kill);
    RestartTheMachine();
    StayAway(TimeSpan::FromDays(1));
    Relaunch();
    EXPECT_EQ(Hub().LivesCount(), Lives);
    SimplifiedDateStruct today(DateTime(std::stoll(Prefs::GetString(KeptKey))));
    today.MoveDateOneDayAfter();
    EXPECT_EQ(AppTime::Get()->CurrentDate(), today);
}

// The device's reading is stored no later than the last moment that the clock keeps, as the moments are: the launch
// after a clock set past it reads back all that the clock stored.
TEST_F(StillScreenTest, AClockSetPastTheLastMomentIsStoredAsTheNextLaunchReadsIt)
{
    EarlierLaunch([&] {
        SetDevice(NoOnlineTime);
        LaunchPrepared(24, false, [] {});
        Skip((DateTime(9998, 6, 1) - DateTime::Now()).TotalSeconds());
        RunSeconds(2);
    });
    Relaunch();
    EXPECT_EQ(AppTime::Get()->CurrentInstant(), AppTime::LastInstant());
    // Neither the clock's record nor the windows' ends worked out on a clock held at its last moment read as damaged.
    for (const Json& report : Device::Journal::Read("crash_reports"))
        EXPECT_NE(report["kind"].AsString(), "non_fatal") << report.ToString();
}

}
}
