#include "support/game_backend_test.h"
#include "support/loopback_server.h"

#include "device/settings.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/online_time_manager.h"
#include "runtime/clock.h"
#include "runtime/format.h"

namespace Tumbletile
{

namespace
{

using Lines = std::vector<std::string>;

std::string Seconds(DateTime time)
{
    return time.ToString("dd HH:mm:ss");
}

/// A running game clock that notes its events. It starts on Wednesday, 2026-03-04 at 10:00.
class ClockTest : public BackendTest, public IConnectable
{
protected:
    void StartClock()
    {
        const auto root = SceneObject::Create("Clock");
        const auto note = [this](const char* name) {
            return [this, name](const DateTime& time) { heard.push_back(name + time.ToString(" MM-dd HH")); };
        };
        Listen(root, clock.hourChangedTimeEvent, note("hour"));
        Listen(root, clock.dayChangedTimeEvent, note("day"));
        clock.RegisterToOnlineAppTimeStatusChange(this);
        clock.RegisterToOnlineAppTimeStatusChange(this);
        clock.Initialize();
        World::On(FramePhase::Input).Add(&clock, &AppTime::Tick);
        RunFrames(5);
    }

    static DateTime StoredGameTime()
    {
        return DateTime(Json::Parse(Prefs::GetString(AppTime::LATEST_TIME_KEY))["GameTime"].AsInt64());
    }

    void ChangeConnectivityStatus(bool) override { connectivity.push_back(clock.OnlineTimeConnected()); }

    void Pass(TimeSpan time)
    {
        Skip(time.TotalSeconds());
        RunFrames();
    }

    AppTime& clock = *AppTime::Get();
    Lines heard;
    std::vector<bool> connectivity;
};

TEST_F(ClockTest, AnnouncesTheNewDayBeforeItsFirstHourAndComparesWholeDates)
{
    StartClock();
    Pass(TimeSpan::FromHours(14));
    Pass(TimeSpan::FromDays(31));
    Pass(TimeSpan::FromHours(1));
    EXPECT_EQ(heard, (Lines{"day 03-05 00", "hour 03-05 00", "day 04-05 00", "hour 04-05 01"}));
    EXPECT_EQ(clock.CurrentDayString(), "Sunday");
}

TEST_F(ClockTest, AnswersCalendarQuestionsAboutItsOwnTime)
{
    EXPECT_FALSE(clock.CheckSaveExists());
    StartClock();
    EXPECT_TRUE(clock.CheckSaveExists());
    EXPECT_EQ(clock.TimeUntilTomorrow(), TimeSpan::FromHours(14));
    Pass(TimeSpan::FromDays(2));
    EXPECT_EQ(clock.TimeUntilNextFriday(), TimeSpan::FromHours(6 * 24 + 14));

    // Week 1 begins on the year's first Monday.
    EXPECT_EQ(clock.GetCurrentWeekIndex(), 9);
    EXPECT_EQ(clock.GetSpecifiedWeekIndex(DateTime(2026, 1, 1)), 52);
    EXPECT_EQ(clock.GetSpecifiedWeekIndex(DateTime(2026, 1, 5)), 1);
    EXPECT_EQ(clock.GetSpecifiedWeekIndex(DateTime(2025, 1, 1)), 53);

    clock.ForceAddSecondsToTime(90);
    RunFrames();
    EXPECT_EQ(std::tuple(clock.CurrentYear(), clock.CurrentMonth(), clock.CurrentDay()), std::tuple(2026, 3, 6));
    EXPECT_EQ(std::tuple(clock.CurrentHour(), clock.CurrentMinute(), clock.CurrentSecond()), std::tuple(10, 1, 30));
}

TEST_F(ClockTest, RemembersTheDayOfTheLastLaunch)
{
    Prefs::SetString(AppTime::SAVE_KEY, R"({"Year":2026,"Month":3,"Day":3})");
    StartClock();
    EXPECT_TRUE(clock.DayPassedSinceLastLaunch);
    EXPECT_EQ(Prefs::GetString(AppTime::SAVE_KEY),
              R"({"Year":2026,"Month":3,"Day":4,"IsNull":false,"AnalyticsString":"20260304"})");

    for (const char* stored : {R"({"Year":2026,"Month":3,"Day":4})", R"({"Year":2020,"Month":13})", "{broken", ""})
    {
        Prefs::SetString(AppTime::SAVE_KEY, stored);
        clock.Load();
        EXPECT_FALSE(clock.DayPassedSinceLastLaunch) << stored;
    }
}

TEST_F(ClockTest, DebugMovesHoldUntilTheyAreSwitchedOff)
{
    StartClock();
    clock.DebugMoveMinutes(1);
    clock.DebugMoveHours(14);
    RunSeconds(2);
    EXPECT_EQ(clock.CurrentDateTime(), clock.CurrentFakeTime());
    EXPECT_EQ(heard, (Lines{"day 03-05 00", "hour 03-05 00"}));
    EXPECT_EQ(clock.CurrentDeviceTime() - DateTime::Now(), TimeSpan(14, 1, 0));

    clock.SetUseDebugValuesMinute(false);
    RunFrames();
    EXPECT_EQ(clock.CurrentDateTime().ToString("dd HH:mm"), "05 00:00");
    clock.SetUseDebugValuesHour(false);
    RunFrames();
    EXPECT_EQ(clock.CurrentDateTime().ToString("dd HH:mm"), "05 10:00");

    clock.SetUseDebugValuesDate(false);
    RunFrames();
    EXPECT_EQ(clock.CurrentDate(), SimplifiedDateStruct(2026, 3, 4));
    EXPECT_EQ(clock.CurrentDeviceTime(), DateTime::Now());

    // A move by whole days is news to the hour's listeners too.
    heard.clear();
    clock.DebugMoveByDays(1);
    EXPECT_EQ(heard, (Lines{"day 03-05 10", "hour 03-05 10"}));
}

/// A way for the device's local time to go back an hour, and to come forward again.
struct HourBack
{
    const char* name;
    std::function<void()> back;
    std::function<void()> forward;
    /// The calendar while the device's clock is behind: a zone further west holds it until local time catches up.
    DateTime calendar;
};

class ClockBackTest : public ClockTest, public testing::WithParamInterface<HourBack>
{
};

TEST_P(ClockBackTest, RunsOnFromTheLatestTimeUntilTheDeviceCatchesUp)
{
    StartClock();
    heard.clear();
    GetParam().back();
    RunSeconds(30);
    // Online time here is the device's, counted in whole seconds, so that its step back may cost it a second.
    EXPECT_NEAR((clock.CurrentDateTime() - GetParam().calendar).TotalSeconds(), 0, 1);
    EXPECT_NEAR((clock.CurrentInstant() - DateTime(2026, 3, 4, 10, 0, 30)).TotalSeconds(), 0, 1);
    EXPECT_EQ(Seconds(clock.CurrentDeviceInstant()), "04 10:00:30");
    EXPECT_EQ(DateTime::Now().Hour(), 9);
    EXPECT_EQ(heard, Lines{});

    // Back where it was: the two agree again, and a later step back holds the clock again.
    GetParam().forward();
    RunSeconds(30);
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 4, 10, 1, 0));
    EXPECT_EQ(clock.CurrentDeviceTime(), DateTime::Now());
    Pass(TimeSpan::FromHours(-25));
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 4, 10, 1, 0));
    EXPECT_EQ(heard, Lines{});
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockBackTest,
                         testing::Values(HourBack{"SetBack", [] { Clock::Skip(TimeSpan::FromHours(-1)); },
                                                  [] { Clock::Skip(TimeSpan::FromHours(1)); },
                                                  DateTime(2026, 3, 4, 10, 0, 30)},
                                         HourBack{"TakenWest", [] { Clock::SetTimeZone("GMT-01:00"); },
                                                  [] { Clock::SetTimeZone("UTC"); }, DateTime(2026, 3, 4, 10, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

/// What is done to the device's clock under the running game, after a first launch on a right clock.
struct Road
{
    const char* name;
    std::vector<TimeSpan> steps;
    /// How far the game is then ahead of the real time.
    TimeSpan lead;
};

class ClockRoadTest : public ClockTest, public testing::WithParamInterface<Road>
{
protected:
    /// Stores what the last frame of a launch stores, and starts the clock as the next launch does.
    void Relaunch()
    {
        clock.Save();
        clock.Initialize();
        RunFrames(2);
    }
};

TEST_P(ClockRoadTest, TimeThatTheDeviceCountsOnAWrongClockPassesAsOnARightOne)
{
    StartClock();
    TimeSpan wrong;
    for (const TimeSpan step : GetParam().steps)
    {
        Pass(step);
        wrong += step;
        RunSeconds(10);
    }
    const auto real = [&] { return DateTime::UtcNow() - wrong; };
    const TimeSpan lead = GetParam().lead;
    EXPECT_NEAR((clock.CurrentInstant() - real()).TotalMinutes(), lead.TotalMinutes(), 1);

    // A launch a day, the device's clock as wrong as it was left.
    for (int day = 1; day <= 7; ++day)
    {
        SCOPED_TRACE(day);
        const SimplifiedDateStruct yesterday = clock.CurrentDate();
        const DateTime deviceYesterday = clock.CurrentDeviceInstant();
        Clock::Pass(TimeSpan::FromDays(1));
        Relaunch();
        EXPECT_NEAR((clock.CurrentInstant() - real()).TotalMinutes(), lead.TotalMinutes(), 1);
        EXPECT_NEAR((clock.CurrentDeviceInstant() - deviceYesterday).TotalHours(), 24, 0.05);
        SimplifiedDateStruct today = yesterday;
        today.MoveDateOneDayAfter();
        EXPECT_EQ(clock.CurrentDate(), today);
        EXPECT_TRUE(clock.DayPassedSinceLastLaunch);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clock, ClockRoadTest,
    testing::Values(Road{"AYearAheadForOneLaunchThenCorrected",
                         {TimeSpan::FromDays(365), TimeSpan::FromDays(-365)},
                         TimeSpan::FromDays(365)},
                    Road{"ThreeWeeksBehindForGood", {TimeSpan::FromDays(-21)}, {}},
                    // Setting the clock on is no time passing, so long as it stays behind.
                    Road{"AWeekBackReturnedThreeDays", {TimeSpan::FromDays(-7), TimeSpan::FromDays(3)}, {}},
                    Road{"AWeekBackAndReturned", {TimeSpan::FromDays(-7), TimeSpan::FromDays(7)}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTest, AFlightWestHoldsTheCalendarAndOneEastMovesItOnWhileLengthsRunAsTheyDid)
{
    Clock::SetTimeZone("America/Los_Angeles");
    Clock::UseVirtual(DateTime(2026, 3, 4, 0, 10, 0));
    StartClock();
    heard.clear();
    const DateTime start = clock.CurrentInstant();
    Clock::SetTimeZone("Pacific/Honolulu");
    RunSeconds(60);
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 4, 0, 10, 0));
    EXPECT_NEAR((clock.CurrentInstant() - start).TotalSeconds(), 60, 0.1);
    EXPECT_EQ(heard, Lines{});

    Clock::SetTimeZone("Pacific/Kiritimati");
    RunFrames();
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 4, 22, 11, 0));
    EXPECT_EQ(clock.CurrentDeviceTime(), DateTime::Now());
    EXPECT_NEAR((clock.CurrentInstant() - start).TotalSeconds(), 60, 0.1);
}

TEST_F(ClockTest, AStoredTimePastTheCalendarIsReportedOnceAndTheClockKeepsToIt)
{
    // 9999-12-31 23:00, which a week or a day ahead of it would leave. The device's time beside it, a day and a half
    // ahead of its clock, which has been set back since, is what the game's time is read from.
    Prefs::SetString(AppTime::LATEST_TIME_KEY, R"({"GameTime":3155378939400000000,"DeviceTime":639083412000000000})");
    AppTime::HeldDeviceInstant();
    StartClock();
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 5, 21, 0, 0));
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const std::string& line) {
                                        return line.starts_with("Handled Exception") &&
                                               line.find("APP_TIME_LATEST_KEY is damaged") != line.npos;
                                    }),
              1);

    // A device's clock at the end of the calendar leaves the clock where what counts on from it stays within it.
    Pass(DateTime(9999, 12, 31, 23, 0, 0) - DateTime::Now());
    EXPECT_EQ(clock.CurrentInstant(), AppTime::LastInstant());
    EXPECT_EQ(clock.TimeUntilTomorrow(), TimeSpan::FromDays(1));
    EXPECT_NO_THROW(clock.TimeUntilNextFriday());
    clock.DebugMoveByDays(1000);
    RunSeconds(2);
    EXPECT_EQ(clock.CurrentDate(), SimplifiedDateStruct(9999, 12, 31));
    EXPECT_NO_THROW(clock.TimeUntilTomorrow());
}

std::string Moments(DateTime game, DateTime device, DateTime reading, std::string_view rest = "")
{
    return Format(R"({{"GameTime":{0},"DeviceTime":{1},"GameInstant":{0},"DeviceInstant":{1},"DeviceReading":{2}{3}}})",
                  game.Ticks(), device.Ticks(), reading.Ticks(), rest);
}

std::ptrdiff_t DamageReports(const Lines& lines)
{
    return std::ranges::count_if(lines, [](const std::string& line) {
        return line.starts_with("Handled Exception") && line.find("APP_TIME_LATEST_KEY is damaged") != line.npos;
    });
}

using DamagedTimesTest = ClockTest;

TEST_F(DamagedTimesTest, EveryMomentAtTheEndOfTheCalendarIsReportedOnceAndTheClockFollowsTheDeviceAsOnAFirstLaunch)
{
    // Half an hour before the end of the calendar, where a lost life would never come back.
    const DateTime end(9998, 12, 31, 23, 30, 0, DateTimeKind::Utc);
    Prefs::SetString(AppTime::LATEST_TIME_KEY, Moments(end, end, end));
    EXPECT_EQ(AppTime::HeldDeviceInstant(), DateTime::UtcNow());
    StartClock();
    // Online time here is the device's, counted in whole seconds.
    EXPECT_NEAR((clock.CurrentInstant() - DateTime::UtcNow()).TotalSeconds(), 0, 1);
    EXPECT_EQ(clock.CurrentDeviceInstant(), DateTime::UtcNow());
    EXPECT_EQ(DamageReports(log.Lines()), 1);

    // The clock goes on, and so do the lengths that count on it.
    Clock::Pass(TimeSpan::FromHours(1));
    RunFrames();
    EXPECT_NEAR((clock.CurrentInstant() - DateTime::UtcNow()).TotalSeconds(), 0, 1);
    EXPECT_EQ(clock.CurrentDeviceInstant(), DateTime::UtcNow());
    EXPECT_EQ(clock.CurrentDateTime().ToString("dd HH:mm"), "04 11:00");
}

/// One member of a record stored at the start, on this machine, damaged.
struct DamagedMember
{
    const char* name;
    const char* member;
    std::function<std::string()> value;
};

class DamagedMemberTest : public ClockTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(DamagedMemberTest, IsDroppedAloneAndReportedOnceSoThatAClockSetBackADayKeepsTheDay)
{
    const DateTime stored = DateTime::UtcNow();
    const TimeSpan sinceBoot = Clock::SinceBoot();
    // The stored moment and the real time since.
    const auto real = [&] { return stored + (Clock::SinceBoot() - sinceBoot); };
    auto record = Json::Parse(Moments(
        stored, stored, stored, Format(R"(,"BootId":"{0}","SinceBoot":{1})", Clock::BootId(), sinceBoot.Ticks())));
    record.Set(GetParam().member, Json::Parse(GetParam().value()));
    Prefs::SetString(AppTime::LATEST_TIME_KEY, record.ToString());
    Clock::Skip(TimeSpan::FromDays(-1));

    EXPECT_EQ(AppTime::HeldDeviceInstant(), stored);
    StartClock();
    EXPECT_EQ(clock.CurrentDate(), SimplifiedDateStruct(2026, 3, 4));
    // Online time here is the device's, counted in whole seconds.
    EXPECT_NEAR((clock.CurrentInstant() - real()).TotalSeconds(), 0, 1);
    EXPECT_EQ(clock.CurrentDeviceInstant(), real());
    EXPECT_EQ(DamageReports(log.Lines()), 1);
    EXPECT_TRUE(std::ranges::any_of(log.Lines(), [](const std::string& line) {
        return line.find("APP_TIME_LATEST_KEY is damaged") != line.npos && line.find(GetParam().member) != line.npos;
    }));

    // The real time goes on counting while the clock is behind.
    Clock::Pass(TimeSpan::FromHours(1));
    RunFrames();
    EXPECT_NEAR((clock.CurrentInstant() - real()).TotalSeconds(), 0, 1);
    EXPECT_EQ(clock.CurrentDeviceInstant(), real());
    EXPECT_EQ(clock.CurrentDateTime().ToString("dd HH:mm"), "04 11:00");
}

INSTANTIATE_TEST_SUITE_P(
    Clock, DamagedMemberTest,
    testing::Values(DamagedMember{"ALocalTimeThatIsNoDate", "GameTime", [] { return std::string("-5"); }},
                    DamagedMember{"TheDevicesLocalTimeAsText", "DeviceTime", [] { return std::string(R"("soon")"); }},
                    DamagedMember{"AMomentThatLeavesTheClockNoRoom", "GameInstant",
                                  [] { return Format("{0}", DateTime(9998, 6, 1, 0, 0, 0).Ticks()); }},
                    DamagedMember{"TheDevicesMomentAsAList", "DeviceInstant", [] { return std::string("[1]"); }},
                    // What the clock moved from a reading of the year 1 would take the game to the year 4051.
                    DamagedMember{"AReadingOfTheYearOne", "DeviceReading", [] { return std::string("0"); }},
                    DamagedMember{"ABootThatIsNoName", "BootId", [] { return std::string(R"({"boot": 1})"); }},
                    DamagedMember{"ABootThatIsANumber", "BootId", [] { return std::string("5"); }},
                    // Which the clock set back a day would otherwise leave behind it.
                    DamagedMember{"AMomentOfTheYearOne", "GameInstant", [] { return std::string("2147483647"); }},
                    DamagedMember{"LongerSinceTheMachineStartedThanItHasRun", "SinceBoot",
                                  [] { return Format("{0}", (Clock::SinceBoot() + TimeSpan::FromHours(1)).Ticks()); }},
                    DamagedMember{"LessThanNothingSinceTheMachineStarted", "SinceBoot",
                                  [] { return std::string("-1"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTest, AClockSetToTheYear9998AndBackIsNotFollowedBack)
{
    StartClock();
    const DateTime back = DateTime::Now();
    Pass(DateTime(9998, 6, 1) - back);
    EXPECT_EQ(clock.CurrentInstant(), AppTime::LastInstant());
    clock.Save();
    Pass(back - DateTime::Now());

    // A launch on the same machine, and one after a restart of it, both go on from where the clock stopped.
    for (const bool restart : {false, true})
    {
        SCOPED_TRACE(restart);
        clock.Save();
        if (restart)
            Clock::UseVirtualBoot("restarted", TimeSpan::FromMinutes(1));
        clock.Initialize();
        RunFrames(2);
        EXPECT_EQ(clock.CurrentInstant(), AppTime::LastInstant());
        EXPECT_EQ(clock.CurrentDate(), SimplifiedDateStruct(9998, 1, 1));
    }
    EXPECT_EQ(DamageReports(log.Lines()), 0);
}

TEST_F(ClockTest, StartsNoEarlierThanTheLatestTimeOfThePreviousLaunch)
{
    // The previous launch ran until 2026-03-05 22:00, the device's clock having been set back since.
    Prefs::SetString(AppTime::SAVE_KEY, R"({"Year":2026,"Month":3,"Day":5})");
    Prefs::SetString(AppTime::LATEST_TIME_KEY, R"({"GameTime":639083448000000000,"DeviceTime":639083412000000000})");
    StartClock();
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 5, 22, 0, 0));
    EXPECT_EQ(Seconds(clock.CurrentDeviceTime()), "05 21:00:00");
    EXPECT_FALSE(clock.DayPassedSinceLastLaunch);

    // What the launch stores carries the latest times on.
    RunSeconds(2);
    clock.Save();
    const auto latest = Json::Parse(Prefs::GetString(AppTime::LATEST_TIME_KEY));
    EXPECT_EQ(DateTime(latest["GameTime"].AsInt64()), DateTime(2026, 3, 5, 22, 0, 2));
    EXPECT_EQ(Seconds(DateTime(latest["DeviceTime"].AsInt64())), "05 21:00:02");

    // A device clock that is already later wins.
    Pass(TimeSpan::FromDays(3));
    EXPECT_EQ(clock.CurrentDate(), SimplifiedDateStruct(2026, 3, 7));
    EXPECT_EQ(clock.CurrentDeviceTime(), DateTime::Now());
}

TEST_F(ClockTest, AClockThatLeapsForwardIsStoredAtOnceSoThatAKillCannotTakeTheGameBack)
{
    StartClock();
    int leaps = 0;
    const ListenerId listener = clock.OnLeaped.Add([&] {
        ++leaps;
        EXPECT_EQ(StoredGameTime(), clock.CurrentDateTime()) << "stored before anyone hears of the leap";
    });
    const DateTime before = StoredGameTime();
    // Time that runs is left for whatever a frame stores next, so that a still screen writes nothing.
    RunSeconds(5);
    EXPECT_EQ(StoredGameTime(), before);
    EXPECT_EQ(leaps, 0);

    // A leap is kept at once: a kill before anything else is stored, and a launch with the clock set back, would
    // otherwise start from the earlier time and give that hour to every timer.
    Pass(TimeSpan::FromHours(1));
    EXPECT_EQ(StoredGameTime(), clock.CurrentDateTime());
    const auto latest = Json::Parse(Prefs::GetString(AppTime::LATEST_TIME_KEY));
    EXPECT_EQ(DateTime(latest["DeviceTime"].AsInt64()), clock.CurrentDeviceTime());
    EXPECT_EQ(leaps, 1);

    // A step back leaps too: the game's time holds, but what reads the device's clock must hear of it.
    Pass(TimeSpan::FromHours(-3));
    RunSeconds(5);
    EXPECT_EQ(leaps, 2);
    clock.OnLeaped.Remove(listener);
}

TEST_F(ClockTest, OnlineTimeBehindTheDeviceHoldsTheClockToo)
{
    const LoopbackServer server(LoopbackServer::Reply{.headers = {{"Date", "Wed, 04 Mar 2026 09:00:00 GMT"}}});
    Device::Settings::Set("time_urls", ToJson(std::vector{server.Url()}));
    StartClock();
    RunSeconds(3);
    ASSERT_TRUE(clock.OnlineTimeConnected());
    EXPECT_EQ(clock.CurrentDateTime().ToString("HH:mm"), "10:00");
    EXPECT_EQ(heard, Lines{});

    clock.ForceAddSecondsToTime(2 * 3600);
    RunFrames();
    EXPECT_EQ(clock.CurrentDateTime().ToString("HH:mm"), "11:00");
}

TEST_F(ClockTest, OnlineTimeASecondBehindTheGameLeavesItOnTheRealTimeInThatClocksWholeSeconds)
{
    // A second behind the device's clock, which has gone a little past 10:00:00 when the answer comes.
    const LoopbackServer server(LoopbackServer::Reply{.headers = {{"Date", "Wed, 04 Mar 2026 09:59:59 GMT"}}});
    Device::Settings::Set("time_urls", ToJson(std::vector{server.Url()}));
    StartClock();
    RunSeconds(3.5);
    ASSERT_TRUE(clock.OnlineTimeConnected());
    // Online time moves in whole seconds, and the real time counted on from the device's clock keeps to them.
    EXPECT_EQ(clock.CurrentInstant().Ticks() % TimeSpan::TicksPerSecond, 0) << Format("{0}", clock.CurrentInstant());
    EXPECT_LT(DateTime::UtcNow() - clock.CurrentInstant(), TimeSpan::FromSeconds(1));
    EXPECT_GE(DateTime::UtcNow(), clock.CurrentInstant());

    // Later, it follows.
    clock.ForceAddSecondsToTime(3);
    RunFrames();
    EXPECT_NEAR((clock.CurrentInstant() - DateTime::UtcNow()).TotalSeconds(), 2, 1);
}

TEST_F(ClockTest, DebugMovesStillTakeTheClockBackAndLeaveTheLatestTimeAlone)
{
    StartClock();
    clock.DebugMoveByDays(-2);
    clock.DebugMoveHours(-1);
    RunFrames();
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 2, 9, 0, 0));
    EXPECT_EQ(Seconds(clock.CurrentDeviceTime()), "02 09:00:00");

    clock.SetUseDebugValuesDate(false);
    RunFrames();
    EXPECT_EQ(clock.CurrentDateTime().ToString("dd HH"), "04 10");
    EXPECT_EQ(clock.CurrentDeviceTime(), DateTime::Now());
}

TEST_F(ClockTest, ALaunchRestoresKeptDebugValues)
{
    const std::pair<const char*, int> kept[] = {{"saveTimeValues", 1}, {"debugDays", 1},  {"debugHours", 1},
                                                {"fakeYear", 2030},    {"fakeMonth", 7},  {"fakeDay", 9},
                                                {"fakeHour", 21},      {"fakeMinute", 45}};
    for (const auto& [key, value] : kept)
        Prefs::SetInt(key, value);
    StartClock();
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2030, 7, 9, 21));
    EXPECT_TRUE(clock.UseDebugValuesDate() && clock.UseDebugValuesHour());
    EXPECT_FALSE(clock.UseDebugValuesMinute());
}

TEST_F(ClockTest, RetriesOnlineTimeEveryTenSecondsOrOnFocus)
{
    Device::Settings::Set("online", false);
    StartClock();
    RunSeconds(11);
    EXPECT_EQ(connectivity, (std::vector{false, false}));
    EXPECT_EQ(clock.GetOnlineTimeFetchedURL(), "No online time service returned a successful result.");

    Device::Settings::Set("online", true);
    clock.RefreshOnlineTimeOnAppFocus();
    RunFrames(5);
    clock.DebugInternetOff(true);
    EXPECT_EQ(connectivity, (std::vector{false, false, true, false}));
}

TEST_F(ClockTest, TakesTheDateHeaderOfTheSiteThatHasOneAndThenIgnoresTheDevice)
{
    Clock::SetTimeZone("GMT+02:00");
    const LoopbackServer silent(LoopbackServer::Reply{});
    const LoopbackServer telling(LoopbackServer::Reply{.headers = {{"Date", "Sun, 20 Dec 2026 13:23:53 GMT"}}});
    Device::Settings::Set("time_urls", ToJson(std::vector{silent.Url(), telling.Url()}));
    StartClock();
    Pass(TimeSpan::FromDays(2));
    RunSeconds(3);
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 12, 20, 15, 23, 56));
    EXPECT_EQ(clock.GetOnlineTimeFetchedURL(), telling.Url());
}

TEST_F(ClockTest, AMalformedDateFailsTheFetch)
{
    const LoopbackServer server(LoopbackServer::Reply{.headers = {{"Date", "teatime"}}});
    Device::Settings::Set("time_urls", ToJson(std::vector{server.Url()}));
    StartClock();
    EXPECT_FALSE(clock.OnlineTimeConnected());
    EXPECT_EQ(clock.GetOnlineTimeFetchedURL(), "Error getting online time");
}

TEST_F(ClockTest, AnErrorPageGivesNoTimeThoughItIsDated)
{
    const LoopbackServer server(
        LoopbackServer::Reply{.status = 503, .headers = {{"Date", "Mon, 01 Jan 2024 00:00:00 GMT"}}});
    Device::Settings::Set("time_urls", ToJson(std::vector{server.Url()}));
    StartClock();
    EXPECT_FALSE(clock.OnlineTimeConnected());
    EXPECT_EQ(clock.GetOnlineTimeFetchedURL(), "No online time service returned a successful result.");
}

TEST(TimeApi, ReadsTheDatetimeMember)
{
    const WorldTimeAPI api("https://time.example");
    EXPECT_EQ(api.OnlineTimeParser({.body = R"({"datetime":"2026-12-20T13:23:53+01:00"})"}),
              DateTime(2026, 12, 20, 12, 23, 53));
    EXPECT_THROW(api.OnlineTimeParser({.body = "{}"}), Exception);
}

TEST(Calendar, FindsWeekdaysAndMonthEnds)
{
    const DateTime wednesday(2026, 3, 4, 10);
    EXPECT_EQ(AppTime::GetNextWeekday(wednesday, DayOfWeek::Wednesday), DateTime(2026, 3, 11));
    EXPECT_EQ(AppTime::GetNextWeekday(wednesday, DayOfWeek::Monday), DateTime(2026, 3, 9));
    EXPECT_EQ(AppTime::GetLastWeekday(wednesday, DayOfWeek::Friday), DateTime(2026, 3, 6));
    EXPECT_EQ(AppTime::GetLastWeekday(wednesday, DayOfWeek::Monday), DateTime(2026, 3, 2));

    SimplifiedDateStruct date(2028, 3, 31);
    date.MoveDateOneMonthBeforeToTheEndOfTheMonth();
    EXPECT_EQ(date.D_String(), "2028_2_29");
    date.MoveDateOneDayAfter();
    EXPECT_EQ(date.GetDayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_TRUE(SimplifiedDateStruct(2027, 12, 31).IsBeforeDate(date));
    EXPECT_TRUE(SimplifiedDateStruct::CreateErrorDate().IsNull());
}

}

}
