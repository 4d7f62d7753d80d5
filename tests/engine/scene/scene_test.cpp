/*
 * Drives a scene world by hand, in frames of a quarter second, and checks the order in which
 * hooks, routines, waits, forecasts and scene loads happen. Recorder appends a word for each hook
 * to the fixture's string, and Heard hands that string over and empties it, so a check sees just
 * what came since the last one. The world is shared state, which is why the fixture shuts it down
 * after each test.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/scene/world.h"
#include "runtime/exception.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tumbletile
{
namespace
{

struct Recorder : Component
{
    explicit Recorder(std::string& log) : log(log) {}

    void OnCreate() override { log += "create "; }
    void OnEnable() override { log += "enable "; }
    void OnStart() override { log += "start "; }
    void OnUpdate() override { log += "update "; }
    void OnDisable() override { log += "disable "; }
    void OnDestroy() override { log += "destroy "; }

    // Logs before it waits, so the first tick needs no second to pass. The loop has no end of its
    // own; the routine stops with its object.
    Task<> TickEverySecond()
    {
        while (true)
        {
            log += "tick ";
            co_await Delay(1);
        }
    }

    Task<> HideSelf()
    {
        co_await NextFrame();
        // Switching the object off stops this very routine, but the code runs on to the next
        // co_await: "hidden" is logged, "too far" is not.
        Owner()->SetActive(false);
        log += "hidden ";
        co_await NextFrame();
        log += "too far ";
    }

    std::string& log;
};

class Scene : public testing::Test
{
protected:
    // The body runs before log is destroyed, so a hook that reports during the shutdown still has
    // a live string to write to.
    ~Scene() override { World::Shutdown(); }

    std::string Heard() { return std::exchange(log, {}); }

    static void RunFrames(int count)
    {
        while (count-- > 0)
            World::RunFrame(0.25f);
    }

    std::string log;
};

TEST_F(Scene, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame)
{
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const auto recorder = SceneObject::Create("Child", parent)->Add<Recorder>(log);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(World::Find<Recorder>());
    EXPECT_EQ(World::Find<Recorder>(Inactive::Include), recorder);

    parent->SetActive(true);
    EXPECT_EQ(Heard(), "create enable ");

    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    // The handle holds until the end of the frame: the first of the two frames still runs start
    // and update, then disable and destroy. The second adds nothing.
    parent->Destroy();
    EXPECT_TRUE(recorder);
    RunFrames(2);
    EXPECT_EQ(Heard(), "disable enable start update disable destroy ");
    EXPECT_FALSE(recorder);
}

TEST_F(Scene, ATemplateIsCreatedOnlyWhenItIsWhole)
{
    Instantiate([&] {
        // The inner template is done first but waits for the outer one, so its "create" follows
        // "built". Hidden is switched off before the outer one is whole and gets no hook.
        Instantiate([&] { SceneObject::Create("Inner")->Add<Recorder>(log); });
        const auto hidden = SceneObject::Create("Hidden");
        hidden->Add<Recorder>(log);
        hidden->SetActive(false);
        log += "built ";
    });
    EXPECT_EQ(Heard(), "built create enable ");
}

TEST_F(Scene, RoutinesFollowScaledTimeAndStopWithTheirObject)
{
    const auto recorder = SceneObject::Create("Object")->Add<Recorder>(log);
    recorder->SetEnabled(false);
    Heard();

    const Routine ticking = recorder->StartRoutine(recorder->TickEverySecond());
    Time::SetScale(0.5f);
    // 15 frames of 0.25 at half speed are 1.875 scaled seconds: ticks at 0 and 1, though the
    // component is disabled. The next frame reaches 2 and gives the one tick heard before the
    // object is hidden.
    RunFrames(15);
    EXPECT_EQ(Heard(), "tick tick ");

    // Taken while the routine runs: being stopped must release an awaiter as a success.
    const Task<> released = ticking.AsTask();
    recorder->StartRoutine(recorder->HideSelf());
    RunFrames(20);
    EXPECT_EQ(Heard(), "tick hidden ");
    EXPECT_TRUE(released.IsSucceeded());
}

TEST_F(Scene, WaitsEndOnCancellationAndOnTimeOut)
{
    CancellationSource source;
    const auto canceled = Delay(100, source.Token());
    const auto timedOut = WaitUntilOrTimeout([] { return false; }, 1);
    source.Cancel();
    RunFrames(4);
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_FALSE(timedOut.Result());
}

TEST_F(Scene, ForeseesWhenAWaitMayEnd)
{
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());
    const auto scaled = Delay(1);
    const auto realtime = DelayRealtime(1.5);
    EXPECT_NEAR(World::NextChangeIn(), 1, 1e-4);
    Time::SetScale(0.5f);
    // At half speed the scaled second takes 2 real ones, so the real-time delay now ends first.
    // One frame later it has 1.25 left and the other 1.75.
    EXPECT_NEAR(World::NextChangeIn(), 1.5, 1e-4);
    RunFrames(1);
    EXPECT_NEAR(World::NextChangeIn(), 1.25, 1e-4);
    // A condition is asked in every frame.
    const auto asked = WaitUntil([] { return false; });
    EXPECT_EQ(World::NextChangeIn(), 0);
    // The delays alone still tell when the first of them ends.
    EXPECT_NEAR(World::NextDelayEndsIn(), 1.25, 1e-4);
    Time::SetScale(1);
}

TEST_F(Scene, DropsTheForecastsOfDestroyedOwners)
{
    // Scenes built again and again each bring a forecast: a dead one must go with what it holds.
    const auto owner = SceneObject::Create("Owner");
    const auto held = std::make_shared<int>(0);
    World::ForeseeChanges(owner->GetLifetime(), [held] { return 2.0; });
    World::ForeseeChanges(Lifetime(), [] { return 3.0; });
    const std::weak_ptr<int> watched = held;
    EXPECT_NEAR(World::NextChangeIn(), 2, 1e-9);
    // One count is held here, one by the copy inside the forecast. Back at 1, the forecast itself
    // is gone, not merely skipped.
    EXPECT_EQ(watched.use_count(), 2);

    owner->Destroy();
    RunFrames(1);
    EXPECT_NEAR(World::NextChangeIn(), 3, 1e-9);
    EXPECT_EQ(watched.use_count(), 1);
}

TEST_F(Scene, ForeseesTheNextFixedStepWhileTheStepsChangeThePicture)
{
    // Moves its object a little in each fixed step, as a fill that runs down or a scroller that snaps does.
    struct Stepper : Component
    {
        void OnFixedUpdate() override
        {
            ++steps;
            if (moving)
                World::MarkChanged();
        }

        int steps = 0;
        bool moving = true;
    };

    Time::SetScale(1);
    const auto stepper = SceneObject::Create("Stepper")->Add<Stepper>();
    RunFrames(1);
    // Stops at most a millisecond after a step, so nearly a whole FixedDelta is left; the
    // tolerance of 0.0011 covers that millisecond.
    for (const int before = stepper->steps; stepper->steps == before;)
        World::RunFrame(0.001f);
    EXPECT_NEAR(World::NextChangeIn(), Time::FixedDelta, 0.0011);
    // Frames come faster than the steps: one between two steps changes nothing, and the next step is still due.
    World::RunFrame(0.005f);
    EXPECT_NEAR(World::NextChangeIn(), Time::FixedDelta - 0.005, 0.0011);
    Time::SetScale(0.5f);
    EXPECT_NEAR(World::NextChangeIn(), 2 * (Time::FixedDelta - 0.005), 0.0022);
    Time::SetScale(0);
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());

    // Steps that change nothing let the window rest.
    Time::SetScale(1);
    stepper->moving = false;
    RunFrames(1);
    EXPECT_EQ(World::NextChangeIn(), std::numeric_limits<double>::infinity());
}

TEST_F(Scene, ReparentingKeepsTheChosenPose)
{
    const auto parent = SceneObject::Create("Parent");
    const auto child = SceneObject::Create("Child");
    child->SetPosition({10, 4});
    parent->SetPosition({10, 0});
    parent->SetLocalScale(2);
    parent->SetLocalEulerAngles({0, 0, 90});

    // The child is 4 above the parent: turned back by 90 degrees that is (4, 0), halved by the
    // scale (2, 0). With the parent at the origin the same local position gives (0, 4).
    child->SetParent(parent);
    EXPECT_TRUE(Approximately(child->LocalPosition(), {2, 0}));
    EXPECT_TRUE(Approximately(child->WorldScale(), Vector3::One()));
    parent->SetPosition({});
    EXPECT_TRUE(Approximately(child->Position(), {0, 4}));
    EXPECT_THROW(parent->SetParent(child), InvalidOperationException);

    child->SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(Approximately(child->Position(), {2, 0}));
}

TEST_F(Scene, ASingleLoadComesNextFrameAndSparesOnlyPersistentObjects)
{
    Ref<SceneObject> kept, dropped, added;
    Scenes::Register("First", [&] {
        dropped = SceneObject::Create("Dropped");
        kept = SceneObject::Create("Kept");
        kept->MakePersistent();
    });
    Scenes::Register("Extra", [&] { added = SceneObject::Create("Added"); });
    Scenes::Register("Second", [&] { SceneObject::Create("New")->Add<Recorder>(log); });
    Scenes::LoadNow("First");
    Scenes::LoadNow("Extra", LoadMode::Additive);
    // Added after both LoadNow calls, so "loaded" tells of Second alone.
    Scenes::OnLoaded().Add([&] { log += "loaded "; });

    Scenes::Load("Second");
    // Load only asks for the scene. The old objects live until the next frame, which builds the
    // new one and raises "loaded" before start and update.
    EXPECT_TRUE(dropped && added);
    RunFrames(1);

    EXPECT_EQ(Heard(), "create enable loaded start update ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped || added);
}

}
}
