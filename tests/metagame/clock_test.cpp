#include "support/game_backend_test.h"
#include "support/loopback_server.h"

#include "device/settings.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/clock/app_time.h"
#include "metagame/clock/online_time_manager.h"
#include "runtime/clock.h"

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
    EXPECT_EQ(clock.CurrentDateTime(), DateTime(2026, 3, 4, 10, 0, 30));
    EXPECT_EQ(Seconds(clock.CurrentDeviceTime()), "04 10:00:30");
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
                                                  [] { Clock::Skip(TimeSpan::FromHours(1)); }},
                                         HourBack{"TakenWest", [] { Clock::SetTimeZone("GMT-01:00"); },
                                                  [] { Clock::SetTimeZone("UTC"); }}),
                         [](const auto& info) { return std::string(info.param.name); });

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
    const auto storedGameTime = [] {
        return DateTime(Json::Parse(Prefs::GetString(AppTime::LATEST_TIME_KEY))["GameTime"].AsInt64());
    };
    const DateTime before = storedGameTime();
    // Time that runs is left for whatever a frame stores next, so that a still screen writes nothing.
    RunSeconds(5);
    EXPECT_EQ(storedGameTime(), before);

    // A leap is kept at once: a kill before anything else is stored, and a launch with the clock set back, would
    // otherwise start from the earlier time and give that hour to every timer.
    Pass(TimeSpan::FromHours(1));
    EXPECT_EQ(storedGameTime(), clock.CurrentDateTime());
    const auto latest = Json::Parse(Prefs::GetString(AppTime::LATEST_TIME_KEY));
    EXPECT_EQ(DateTime(latest["DeviceTime"].AsInt64()), clock.CurrentDeviceTime());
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
