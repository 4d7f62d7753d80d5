/*
 * Checks two timers. BaseTimerController counts real time and stores its request under a key, so
 * the tests start one, destroy it, move the clock and load another from the same key, with whole
 * periods gone, the clock set back, the zone changed or the record damaged. TimeManager is the
 * level's countdown, which moves by the seconds given to Tick and needs ResetTimer and then
 * ContinueTimer before it runs.
 */
#include "support/engine_test.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/timers/time_manager.h"
#include "runtime/clock.h"
#include "runtime/json.h"

#include <limits>

namespace Tumbletile
{

namespace
{

class PersistedTimerTest : public EngineTest
{
protected:
    // The timers made here share one key, so a later one finds the request that an earlier one
    // stored.
    static Ref<BaseTimerController> NewTimer() { return SceneObject::Create("Timer")->Add<BaseTimerController>("key"); }

    // The padding counts as time already spent: one minute of it leaves 29 of the 30.
    static void StartHalfAnHour(const Ref<BaseTimerController>& timer, TimeSpan padding = {})
    {
        timer->StartTimer(TimeSpan::FromMinutes(30), padding, 1, true, true, false);
    }

    /// As after a relaunch.
    Ref<BaseTimerController> StartAndReturnAfter(int minutes)
    {
        // The first timer is destroyed before the clock moves, so nothing but its stored request
        // can carry the time over. Negative minutes set the clock back.
        const auto earlier = NewTimer();
        StartHalfAnHour(earlier);
        earlier->Owner()->DestroyNow();
        Skip(minutes * 60);
        return NewTimer();
    }
};

TEST_F(PersistedTimerTest, StoresItsRequestAndResumesInsideThePeriod)
{
    const std::string start = std::to_string(DateTime::Now().Ticks());
    const auto timer = StartAndReturnAfter(20);
    // 30 minutes are 1800 seconds of 10,000,000 ticks. Date and instant are the same number here
    // because local time has no offset from UTC in this test.
    EXPECT_EQ(Prefs::GetString("key"),
              R"({"requestedDuration":18000000000,"requestedDate":)" + start +
                  R"(,"updateInterval":1,"elapseOffline":true,"continueOnLoad":true,"restartOnLoad":false,)" +
                  R"("requestedInstant":)" + start + "}");
    EXPECT_TRUE(timer->Load());
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->TimeRemaining(), TimeSpan::FromMinutes(10));

    timer->IncreaseCurrentTimer(TimeSpan::FromHours(1));
    timer->IncreaseCurrentTimer(TimeSpan::FromHours(1));
    RunSeconds(1.5);
    // The 10 minutes left and twice 60 make 130. The tolerance of 6 seconds covers the 1.5 that
    // were run.
    EXPECT_NEAR(timer->TimeRemaining().TotalMinutes(), 130, 0.1);
}

TEST_F(PersistedTimerTest, CountsThePeriodsThatPassedOffline)
{
    const auto timer = StartAndReturnAfter(70);
    std::pair<int, TimeSpan> loaded;
    timer->onLoad.Add([&](int times, std::int64_t ticks) { loaded = {times, TimeSpan(ticks)}; });
    timer->Load();
    // 70 minutes hold two periods, and the load reports the 10 minutes past them. The completion
    // event differs: it reports what is left of the period under way.
    EXPECT_EQ(loaded, std::pair(2, TimeSpan::FromMinutes(10)));
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(PersistedTimerTest, CanBeRestartedFromItsCompletion)
{
    const auto timer = NewTimer();
    int periods = 0;
    int updates = 0;
    timer->onTimeRemainingUpdate.Add([&] { ++updates; });
    timer->onTimerComplete.Add([&](int times, std::int64_t left) {
        periods += times;
        // 61 minutes are two periods and one minute, so 29 minutes are left. The padding is then 1
        // minute, and the restarted timer keeps the old rhythm instead of gaining that minute.
        StartHalfAnHour(timer, TimeSpan::FromMinutes(30) - TimeSpan(left));
    });
    StartHalfAnHour(timer);
    Skip(61 * 60);
    RunSeconds(1.5);
    EXPECT_EQ(periods, 2);
    EXPECT_NEAR(timer->TimeRemaining().TotalMinutes(), 29, 0.1);

    updates = 0;
    RunSeconds(3);
    // With an interval of one second, three seconds bring three updates, so the restart has not
    // left a second count running.
    EXPECT_EQ(updates, 3);
}

TEST_F(PersistedTimerTest, NeverHasMoreThanOnePeriodLeftAfterTheClockWasSetBack)
{
    // The stored start now lies far in the future, which would leave over a million minutes. The
    // load holds this to one period, and that period then runs out as usual.
    const auto timer = StartAndReturnAfter(-1'000'000);
    timer->Load();
    EXPECT_EQ(timer->TimeRemaining(), TimeSpan::FromMinutes(30));
    Skip(30 * 60);
    RunSeconds(1.5);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(PersistedTimerTest, TreatsAnUnreadableRequestAsAbsent)
{
    for (const char* stored : {"{broken", "null", "{}", R"({"requestedDuration":5,"requestedDate":-1})"})
    {
        Prefs::SetString("key", stored);
        // Broken text, a null, an empty object and a negative date are all refused without a
        // throw.
        EXPECT_FALSE(NewTimer()->Load()) << stored;
    }
}

TEST_F(PersistedTimerTest, ARequestOfOlderSavesStartsAtItsLocalTimeInTheZoneItIsReadIn)
{
    Clock::SetTimeZone("Asia/Kolkata");
    const DateTime start = DateTime::Now() - TimeSpan::FromMinutes(20);
    // Has no requestedInstant, so the start must be worked out from the local date. Taken as UTC,
    // it would be five and a half hours off.
    Prefs::SetString("key", R"({"requestedDuration":18000000000,"requestedDate":)" + std::to_string(start.Ticks()) +
                                R"(,"updateInterval":1,"elapseOffline":true,"continueOnLoad":true})");
    const auto timer = NewTimer();
    EXPECT_TRUE(timer->Load());
    EXPECT_EQ(timer->TimeRemaining(), TimeSpan::FromMinutes(10));
    timer->Save();
    // Saving adds the instant, so a later change of zone no longer moves the start.
    EXPECT_EQ(Json::Parse(Prefs::GetString("key"))["requestedInstant"].AsInt64(), start.ToUniversalTime().Ticks());
}

/// A change of zone or of summer time under a running timer, or between its start and its load.
struct ZoneChange
{
    // Becomes part of the test's name, for which GoogleTest takes letters, digits and underscores,
    // with no name used twice.
    const char* name;
    const char* zone;
    DateTime start;
    const char* zoneAfter;
    // Time that really passes, whatever the local clock shows meanwhile.
    TimeSpan after;
};

class ZoneChangeTest : public PersistedTimerTest, public testing::WithParamInterface<ZoneChange>
{
};

// A life's refill of 30 minutes and a day of an unlimited good, as on the same road with no change.
TEST_P(ZoneChangeTest, LeavesTheTimeThatRemainsAsItWas)
{
    const ZoneChange& change = GetParam();
    Clock::SetTimeZone(change.zone);
    Clock::UseVirtual(change.start);
    const auto refill = NewTimer();
    StartHalfAnHour(refill);
    const auto unlimited = SceneObject::Create("Unlimited")->Add<BaseTimerController>("unlimited");
    unlimited->StartTimer(TimeSpan::FromDays(1), {}, 1, true, true, false);
    std::pair<int, TimeSpan> completed;
    refill->onTimerComplete.Add([&](int times, std::int64_t left) { completed = {times, TimeSpan(left)}; });

    // The zone changes under the running timers, before any time passes.
    Clock::SetTimeZone(change.zoneAfter);
    Skip(change.after.TotalSeconds());
    RunSeconds(1.5);
    const double minutes = change.after.TotalMinutes();
    EXPECT_NEAR(unlimited->TimeRemaining().TotalMinutes(), 24 * 60 - minutes, 0.05);
    // Rounded down: 35 minutes give one period with 60 - 35 = 25 left, 85 give two with 5 left,
    // and 10 or 20 give none.
    const int periods = static_cast<int>(minutes / 30);
    if (periods > 0)
    {
        EXPECT_EQ(completed.first, periods);
        EXPECT_NEAR(completed.second.TotalMinutes(), 30 * (periods + 1) - minutes, 0.05);
    }
    else
        EXPECT_NEAR(refill->TimeRemaining().TotalMinutes(), 30 - minutes, 0.05);

    // And as a launch finds them.
    unlimited->Owner()->DestroyNow();
    // Loads from the record alone, after the running timer with the same key has been destroyed.
    const auto loaded = SceneObject::Create("Unlimited")->Add<BaseTimerController>("unlimited");
    ASSERT_TRUE(loaded->Load());
    EXPECT_NEAR(loaded->TimeRemaining().TotalMinutes(), 24 * 60 - minutes, 0.05);
}

// In Berlin 35 minutes from 1:40 end at 3:15 in spring, and 85 minutes end at 2:05 in autumn, so
// the difference between local times would be 95 or 25. The flights shift local time by 22 hours,
// and the step from UTC to Kolkata by eleven whole periods of 30 minutes.
INSTANTIATE_TEST_SUITE_P(Zones, ZoneChangeTest,
                         testing::Values(ZoneChange{"SummerTimeBegins", "Europe/Berlin",
                                                    DateTime(2026, 3, 29, 1, 40, 0), "Europe/Berlin",
                                                    TimeSpan::FromMinutes(35)},
                                         ZoneChange{"SummerTimeEnds", "Europe/Berlin", DateTime(2026, 10, 25, 1, 40, 0),
                                                    "Europe/Berlin", TimeSpan::FromMinutes(85)},
                                         ZoneChange{"FlightEast", "America/Los_Angeles", DateTime(2026, 3, 4, 10, 0, 0),
                                                    "Pacific/Kiritimati", TimeSpan::FromMinutes(10)},
                                         ZoneChange{"FlightWest", "Pacific/Kiritimati", DateTime(2026, 3, 4, 10, 0, 0),
                                                    "America/Los_Angeles", TimeSpan::FromMinutes(10)},
                                         ZoneChange{"HalfAnHourEast", "UTC", DateTime(2026, 3, 4, 10, 0, 0),
                                                    "Asia/Kolkata", TimeSpan::FromMinutes(20)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersistedTimerTest, ARequestAtEitherEndOfTheCalendarLoadsWithoutThrowing)
{
    // These records have no instant either, so the date is converted from local time, where an
    // offset or a duration added at the calendar's end could leave the range of DateTime.
    for (const std::int64_t date : {std::int64_t{0}, std::int64_t{3155378939400000000}, DateTime::MaxTicks})
    {
        SCOPED_TRACE(date);
        Prefs::SetString("key", R"({"requestedDuration":18000000000,"requestedDate":)" + std::to_string(date) +
                                    R"(,"updateInterval":1,"elapseOffline":true,"continueOnLoad":true})");
        const auto timer = NewTimer();
        int loads = 0;
        timer->onLoad.Add([&](int, std::int64_t) { ++loads; });
        EXPECT_TRUE(timer->Load());
        RunSeconds(1.5);
        // One far behind has passed long ago; one far ahead starts again from now.
        EXPECT_EQ(loads, date == 0 ? 1 : 0);
        if (date != 0)
            EXPECT_NEAR(timer->TimeRemaining().TotalMinutes(), 30, 0.1);
        // Ends this round's timer before the next one uses the same key.
        timer->Owner()->DestroyNow();
    }
}

TEST(LevelTimer, FreezesAndRunsOutAtExactlyZero)
{
    IFrameDeltaTimeProvider owner;
    TimeManager timer(owner);
    int runOuts = 0;
    timer.OnTimerRunOut.Add([&] { ++runOuts; });
    timer.ResetTimer(120);
    // Has no effect, since the timer stands until ContinueTimer.
    timer.Tick(50);
    timer.ContinueTimer();
    // Leaves 10 of the 120 seconds, and the 30 added make 40. The freeze then takes the next ten
    // seconds of ticks, so 40 remain when it ends.
    timer.Tick(110);
    timer.AddSecondsToRemainingTime(30);
    timer.FreezePowerUp();
    timer.Tick(9);
    EXPECT_TRUE(timer.Frozen());
    timer.Tick(1);
    EXPECT_FALSE(timer.Frozen());
    EXPECT_EQ(timer.TimeRemaining(), 40);

    // One second more than is left: the time is held at 0, and the further tick must not report
    // the end a second time.
    timer.Tick(41);
    timer.Tick(1);
    EXPECT_EQ(timer.TimeRemaining(), 0);
    EXPECT_EQ(runOuts, 1);
}

TEST(LevelTimer, AFreezeDuringAFreezeStartsItsTenSecondsAgain)
{
    IFrameDeltaTimeProvider owner;
    TimeManager timer(owner);
    timer.ResetTimer(120);
    timer.ContinueTimer();
    timer.FreezePowerUp();
    timer.Tick(9);
    timer.FreezePowerUp();
    // 18 seconds have passed since the first freeze but 9 since the second, so time is still
    // frozen and no second of the 120 is lost.
    timer.Tick(9);
    EXPECT_TRUE(timer.Frozen());
    EXPECT_EQ(timer.TimeRemaining(), 120);
}

TEST(LevelTimer, TellsWhenWhatItShowsNextChanges)
{
    IFrameDeltaTimeProvider owner;
    TimeManager timer(owner);
    timer.ResetTimer(120);
    EXPECT_EQ(timer.NextShownChangeIn(), std::numeric_limits<double>::infinity()) << "it stands";

    timer.ContinueTimer();
    // Seconds are rounded up, so 02:00 stays until 119 is reached.
    EXPECT_EQ(timer.NextShownChangeIn(), 1) << "it shows 02:00 for a whole second";
    timer.Tick(0.25f);
    EXPECT_FLOAT_EQ(timer.NextShownChangeIn(), 0.75f);
    // A window that rests between frames wakes for it, so that the clock ticks on time.
    EXPECT_FLOAT_EQ(World::NextChangeIn(), 0.75f);
    // Leaves 0.25 seconds, shown as one second until zero.
    timer.Tick(119.5f);
    EXPECT_FLOAT_EQ(timer.NextShownChangeIn(), 0.25f) << "when it runs out";

    timer.FreezePowerUp();
    timer.Tick(3);
    EXPECT_FLOAT_EQ(timer.NextShownChangeIn(), TimeManager::FrozenMaxDuration - 3) << "when the freeze ends";
    // Stopping also ends the wait for the freeze, so neither the timer nor the world asks for a
    // wake-up.
    timer.StopTimer();
    EXPECT_EQ(timer.NextShownChangeIn(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());
}

TEST(LevelTimer, FormatsRoundedUpAndHeldToWhatAnIntHolds)
{
    // 59.2 rounds up to 60 and shows as 01:00, while less than a minute has a single 0 in front.
    // 3e9 is more than an int holds, so it is held to 2147483647, which is 35791394 minutes and 7
    // seconds.
    const std::pair<float, const char*> cases[] = {
        {59, "0:59"}, {59.2f, "01:00"}, {75, "01:15"}, {6000, "100:00"}, {3e9f, "35791394:07"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeManager::GetTimeFormatFromSeconds(seconds), text);
}

}

}
