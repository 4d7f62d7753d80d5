#include "support/engine_test.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/timers/time_manager.h"

#include <limits>

namespace Tumbletile
{

namespace
{

class PersistedTimerTest : public EngineTest
{
protected:
    static Ref<BaseTimerController> NewTimer() { return SceneObject::Create("Timer")->Add<BaseTimerController>("key"); }

    static void StartHalfAnHour(const Ref<BaseTimerController>& timer, TimeSpan padding = {})
    {
        timer->StartTimer(TimeSpan::FromMinutes(30), padding, 1, true, true, false);
    }

    /// As after a relaunch.
    Ref<BaseTimerController> StartAndReturnAfter(int minutes)
    {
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
    EXPECT_EQ(Prefs::GetString("key"),
              R"({"requestedDuration":18000000000,"requestedDate":)" + start +
                  R"(,"updateInterval":1,"elapseOffline":true,"continueOnLoad":true,"restartOnLoad":false})");
    EXPECT_TRUE(timer->Load());
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->TimeRemaining(), TimeSpan::FromMinutes(10));

    timer->IncreaseCurrentTimer(TimeSpan::FromHours(1));
    timer->IncreaseCurrentTimer(TimeSpan::FromHours(1));
    RunSeconds(1.5);
    EXPECT_NEAR(timer->TimeRemaining().TotalMinutes(), 130, 0.1);
}

TEST_F(PersistedTimerTest, CountsThePeriodsThatPassedOffline)
{
    const auto timer = StartAndReturnAfter(70);
    std::pair<int, TimeSpan> loaded;
    timer->onLoad.Add([&](int times, std::int64_t ticks) { loaded = {times, TimeSpan(ticks)}; });
    timer->Load();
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
        StartHalfAnHour(timer, TimeSpan::FromMinutes(30) - TimeSpan(left));
    });
    StartHalfAnHour(timer);
    Skip(61 * 60);
    RunSeconds(1.5);
    EXPECT_EQ(periods, 2);
    EXPECT_NEAR(timer->TimeRemaining().TotalMinutes(), 29, 0.1);

    updates = 0;
    RunSeconds(3);
    EXPECT_EQ(updates, 3);
}

TEST_F(PersistedTimerTest, NeverHasMoreThanOnePeriodLeftAfterTheClockWasSetBack)
{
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
        EXPECT_FALSE(NewTimer()->Load()) << stored;
    }
}

TEST(LevelTimer, FreezesAndRunsOutAtExactlyZero)
{
    IFrameDeltaTimeProvider owner;
    TimeManager timer(owner);
    int runOuts = 0;
    timer.OnTimerRunOut.Add([&] { ++runOuts; });
    timer.ResetTimer(120);
    timer.Tick(50);
    timer.ContinueTimer();
    timer.Tick(110);
    timer.AddSecondsToRemainingTime(30);
    timer.FreezePowerUp();
    timer.Tick(9);
    EXPECT_TRUE(timer.Frozen());
    timer.Tick(1);
    EXPECT_FALSE(timer.Frozen());
    EXPECT_EQ(timer.TimeRemaining(), 40);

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
    EXPECT_EQ(timer.NextShownChangeIn(), 1) << "it shows 02:00 for a whole second";
    timer.Tick(0.25f);
    EXPECT_FLOAT_EQ(timer.NextShownChangeIn(), 0.75f);
    // A window that rests between frames wakes for it, so that the clock ticks on time.
    EXPECT_FLOAT_EQ(World::NextChangeIn(), 0.75f);
    timer.Tick(119.5f);
    EXPECT_FLOAT_EQ(timer.NextShownChangeIn(), 0.25f) << "when it runs out";

    timer.FreezePowerUp();
    timer.Tick(3);
    EXPECT_FLOAT_EQ(timer.NextShownChangeIn(), TimeManager::FrozenMaxDuration - 3) << "when the freeze ends";
    timer.StopTimer();
    EXPECT_EQ(timer.NextShownChangeIn(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());
}

TEST(LevelTimer, FormatsRoundedUpAndHeldToWhatAnIntHolds)
{
    const std::pair<float, const char*> cases[] = {
        {59, "0:59"}, {59.2f, "01:00"}, {75, "01:15"}, {6000, "100:00"}, {3e9f, "35791394:07"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeManager::GetTimeFormatFromSeconds(seconds), text);
}

}

}
