/*
 * Plays tweens and sequences on one scene object, runs the world for exact spans of time and
 * compares positions and logged callbacks with values worked out by hand. Callbacks made by Note
 * add a word to a shared log, so one string shows both what was called and in which order. The
 * last tests turn to the world's forecasts: when a tween or sequence acts next, and whether a
 * change in a frame had been announced.
 */
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace Tumbletile
{
namespace
{

/// Turns the object after a delay, as a routine that waits for its moment does.
Task<> TurnAfter(Ref<SceneObject> object, double seconds)
{
    co_await Delay(seconds);
    object->SetLocalEulerAngles({0, 0, 30});
}

/// Moves its object a little in each frame by itself, as a hook that counts time does.
struct Drifter : Component
{
    void OnUpdate() override
    {
        if (drifting)
            Owner()->SetLocalPosition(Owner()->LocalPosition() + Vector3(1, 0, 0));
    }

    // Off at first, so that the component can be present in frames that have to be still.
    bool drifting = false;
};

struct TweenTest : WorldTest
{
    // Linear, so that a position partway is a plain fraction of the distance: a quarter of the way
    // to 4 is 1.
    Tween MoveTo(float x, float seconds = 1) { return Tweens::LocalMoveX(object, x, seconds).SetEase(Ease::Linear); }
    float X() const { return object->LocalPosition().x; }
};

TEST_F(TweenTest, StartsByItselfAfterItsDelayAndReportsEachMoment)
{
    const Tween tween = Tweens::LocalMoveX(object, 8, 1).SetDelay(0.5f);
    tween.OnStart(Note("start")).OnPlay(Note("play")).OnComplete(Note("complete")).OnKill(Note("kill"));
    const Task<> task = tween.AsTask();

    RunFor(0.25f);
    EXPECT_EQ(log, "");
    // Moved during the delay: the tween must read its start when the delay ends. Half a second
    // into its run the default ease is at 0.75, so x is 4 + 0.75 * 4 = 7, and y stays untouched.
    object->SetLocalPosition({4, 3});
    RunFor(0.75f);
    EXPECT_EQ(object->LocalPosition(), Vector3(7, 3));
    EXPECT_FALSE(task.IsDone());

    RunFor(0.5f);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(log, "start play complete kill ");
    EXPECT_TRUE(task.IsSucceeded());
    // A tween that has completed is dead, and Restart does not revive it.
    EXPECT_FALSE(tween.Restart().IsActive());
}

TEST_F(TweenTest, FromJumpsAtOnceAndComesBack)
{
    object->SetLocalPosition({2, 0});
    // The end is relative, 2 + 10 = 12. From swaps the ends and puts the object there at once,
    // before a frame has run.
    MoveTo(10).SetRelative().From();
    EXPECT_EQ(X(), 12);
    RunFor(1);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, LoopsInThreeWays)
{
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondLoop, atEnd] : cases)
    {
        // From(0) fixes the start, so a case does not depend on where the one before ended. A
        // quarter into the second loop, Restart is at 1, Yoyo at 4 - 1 = 3 and Incremental at 4 +
        // 1 = 5.
        MoveTo(4).From(0).SetLoops(2, type);
        RunFor(1.25f);
        EXPECT_EQ(X(), inSecondLoop);
        RunFor(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, TurnsTheShortWayOrAllTheWay)
{
    const std::tuple<RotateMode, float, float> cases[] = {
        {RotateMode::Shortest, 300, 330}, {RotateMode::Beyond360, 300, 150}, {RotateMode::Beyond360, -540, 90}};
    for (const auto& [mode, end, halfway] : cases)
    {
        // A hair below 0, which may also read as 359.9999. Taken that way, Beyond360 would be at
        // 330 halfway to 300, not at 150. The short way to 300 is -60, so its half is -30, or 330.
        object->SetLocalEulerAngles({0, 0, -0.0001f});
        const Tween tween = Tweens::LocalRotate(object, end, 1, mode).SetEase(Ease::Linear);
        RunFor(0.5f);
        EXPECT_NEAR(object->LocalEulerAngles().z, halfway, 0.01);
        tween.Kill();
    }
}

TEST_F(TweenTest, JumpsPathsPunchesAndShakesEndWhereTheyShould)
{
    Tweens::Jump(object, {4, 0}, 3, 1, 1);
    RunFor(0.5f);
    EXPECT_EQ(object->Position(), Vector3(2, 3));
    RunFor(0.5f);

    // From 4 to 14 the length is 10, so half of it is at 9; counted by points, the middle would be
    // the one at 5.
    Tweens::Path(object, {{5, 0}, {14, 0}}, 1);
    RunFor(0.5f);
    EXPECT_NEAR(X(), 9, 0.2) << "half of the length, not half of the points";
    RunFor(0.5f);

    // The punch works on the scale and the shake on the position, so both run at once. Halfway the
    // shake is a full 10 to the left, 14 - 10 = 4, and both end where they began.
    Tweens::PunchScale(object, {0.5f, 0.5f}, 1, {.vibrato = 0});
    Tweens::ShakePosition(object, {10, 0}, 1, {.vibrato = 4, .randomness = 0, .fadeOut = false});
    RunFor(0.5f);
    EXPECT_EQ(object->LocalScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_NEAR(X(), 4, 0.001);
    RunFor(0.5f);
    EXPECT_EQ(object->LocalScale(), Vector3::One());
    EXPECT_EQ(object->Position(), Vector3(14, 0));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused)
{
    Time::SetScale(0);
    int count = 0;
    MoveTo(4);
    Tweens::Value(object, 0, 10, 1, [&](int value) { count = value; }).SetUnscaled();
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(count, 10);
}

TEST_F(TweenTest, CompletingByTargetJumpsToTheEnd)
{
    MoveTo(4).OnComplete(Note("complete"));
    // Takes effect inside the call: no frame runs before the checks, not even one to start the
    // tween.
    Tweens::Complete(object);

    EXPECT_EQ(X(), 4);
    EXPECT_EQ(log, "complete ");
}

TEST_F(TweenTest, KillingOrLosingTheTargetReleasesTheAwaiter)
{
    const Task<> killed = MoveTo(4).OnComplete(Note("complete")).OnKill(Note("kill")).AsTask();
    Tweens::Kill(object);
    // Losing the target is quieter than a kill: the paused tween's OnKill is not called, yet its
    // task ends as a success. Without that, an awaiter would hang for ever.
    const Task<> orphaned = MoveTo(4).Pause().OnKill(Note("too late")).AsTask();
    object->Destroy();
    RunFor(2 * Frame);

    EXPECT_TRUE(killed.IsSucceeded());
    EXPECT_TRUE(orphaned.IsSucceeded());
    // The target is gone by now, so the new tween is over at once and From has nothing to move.
    EXPECT_TRUE(MoveTo(4).From().AsTask().IsDone());
    EXPECT_EQ(log, "kill ");
}

TEST_F(TweenTest, AThrowingCallbackDoesNotHoldUpTheRest)
{
    MoveTo(4).OnStart([] { throw InvalidOperationException("callback"); }).OnComplete(Note("complete"));
    RunFor(1);
    EXPECT_EQ(log, "complete ");
    // The exception is counted and not thrown out of the frame; reading the count also puts it
    // back to 0.
    EXPECT_EQ(std::exchange(uncaught, 0), 1);
}

TEST_F(TweenTest, ASequenceLaysOutItsPartsAndWaitsWhilePaused)
{
    const Sequence inner = Sequence::Create(object).Pause().Append(MoveTo(0)).OnPlay(Note("inner"));
    const Sequence sequence = Sequence::Create(object).Pause().Append(MoveTo(4).OnComplete(Note("moved")));
    // Join starts with the move at 0, so the scaling lasts until 0.5 + 1 = 1.5. The interval ends
    // at 2, where the cue and then the inner sequence stand, and that takes it to 3.
    sequence.Join(Tweens::Scale(object, 2, 1).SetDelay(0.5f)).AppendInterval(0.5f).AppendCallback(Note("cue"));
    sequence.Append(inner).InsertCallback(0, Note("first")).OnComplete(Note("end"));
    EXPECT_EQ(sequence.Duration(), 3);

    RunFor(1);
    EXPECT_EQ(log, "");
    sequence.Play();
    // Half a second into the inner move, from 4 back to 0, x is 2. The inner sequence was paused
    // by itself but runs as a part of the outer one.
    RunFor(2.5f);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(object->LocalScale().x, 2);
    RunFor(0.5f);
    EXPECT_EQ(log, "first moved cue inner end ");
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacksAndRunsBackwardsSilently)
{
    const auto build = [&] {
        return Sequence::Create(object).AppendCallback(Note("a")).Append(MoveTo(4)).Append(MoveTo(12));
    };
    const Sequence yoyo = build().AppendCallback(Note("b")).SetLoops(2, LoopType::Yoyo);
    // The way back starts at 2, so at 2.5 x is halfway from 12 to 4. It calls neither "b" nor "a"
    // again: the yoyo logs each once.
    RunFor(2.5f);
    EXPECT_EQ(X(), 8);
    RunFor(1.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(yoyo.IsActive());

    const Sequence endless = build().SetLoops(Endless);
    RunFor(2.25f);
    EXPECT_EQ(X(), 1);
    // Puts x back at once, but the callback at 0 waits for the next frame. That is the third "a"
    // of this sequence, after those of its two loops.
    endless.Restart();
    EXPECT_EQ(X(), 0);
    RunFor(Frame);
    EXPECT_EQ(log, "a b a a a ");
}

TEST_F(TweenTest, EmptyAndInstantOnesComplete)
{
    Sequence::Create(nullptr).OnPlay(Note("play")).OnComplete(Note("empty"));
    // Endless loops of no length would never get through a frame; such a tween completes instead.
    MoveTo(4, 0).SetLoops(Endless).OnComplete(Note("instant"));
    RunFor(Frame);
    EXPECT_EQ(log, "play empty instant ");
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, ASequenceCanBeCompletedOrKilledFromItsOwnCallbacks)
{
    Sequence hurried = Sequence::Create(object).Append(MoveTo(4)).AppendCallback(Note("cue"));
    // Complete is called from within the sequence's own update, and OnKill then clears the very
    // handle the callbacks use, so the sequence must not depend on that handle to stay alive.
    hurried.OnUpdate([&] { hurried.Complete(); }).OnComplete(Note("complete")).OnKill([&] { hurried = {}; });
    const Sequence stopped = Sequence::Create(object);
    // The handle is copied into the callback, so it has to be made in a statement of its own
    // first. The kill keeps the next callback, due at the same moment, from running.
    stopped.AppendCallback([=] { stopped.Kill(); }).AppendCallback(Note("never")).OnKill(Note("kill"));

    RunFor(Frame);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(log, "cue complete kill ");
}

TEST_F(TweenTest, ASequenceOutlivesAPartsTargetButNotItsOwner)
{
    const auto owner = SceneObject::Create("Owner");
    Sequence::Create(owner).Append(MoveTo(4)).AppendCallback(Note("on")).InsertCallback(2, Note("never"));
    // The move loses its target but keeps its second in the timeline, so "on" still comes at 1.
    // The owner goes at 1.5, before the callback at 2.
    object->Destroy();
    RunFor(1.5f);
    owner->Destroy();
    RunFor(1);
    EXPECT_EQ(log, "on ");
}

TEST_F(TweenTest, ForeseesWhenItNextActsAndActsInTheFrameThatReachesIt)
{
    // Cues a quarter of a second apart, for ever, as a ring of lights steps; a glint that comes after an interval,
    // twice; and a tween that waits for its delay.
    Time::SetScale(1);
    Sequence::Create(object)
        .InsertCallback(0, Note("a"))
        .InsertCallback(0.25f, Note("b"))
        .InsertCallback(0.5f, Note("c"))
        .AppendInterval(0.25f)
        .SetLoops(Endless);
    // The cues fall at 0, 0.25 and 0.5 and repeat after 0.75, so the glint at 1.0625 comes between
    // b at 1 and c at 1.25. These times are exact in binary, which lets the forecasts be compared
    // closely.
    const Sequence glint = Sequence::Create(object).AppendInterval(1.0625f).AppendCallback(Note("glint")).SetLoops(2);
    Tweens::Value(object, 0.0f, 1.0f, 0.5f, [this](float) { log += "moved "; }).SetDelay(1.375f);
    RunFor(Frame);
    ASSERT_EQ(log, "a ");
    EXPECT_DOUBLE_EQ(World::NextChangeIn(), 0.25 - Frame);

    // A frame that lasts as long as foreseen brings what was due, and nothing comes sooner.
    const std::string expected = "a b c a b glint c moved ";
    while (log.size() < expected.size())
    {
        const double due = World::NextChangeIn();
        // Without time to wait the world would stand still and the loop would not end.
        ASSERT_GT(due, 0) << log;
        const auto words = std::ranges::count(log, ' ');
        World::RunFrame(static_cast<float>(due));
        ASSERT_EQ(std::ranges::count(log, ' '), words + 1) << log;
    }
    EXPECT_EQ(log, expected);
    // The tween may move in any frame until its end.
    EXPECT_EQ(World::NextChangeIn(), 0);

    // A paused sequence waits for whoever plays it; the slower the clock, the later what is due in scaled time.
    glint.Pause();
    RunFor(0.5f);
    // The clock is at 1.375 + 0.5 = 1.875 and the tween has just ended; the next cue is c at 1.5 +
    // 0.5 = 2.
    EXPECT_DOUBLE_EQ(World::NextChangeIn(), 0.125);
    Time::SetScale(0.5f);
    EXPECT_DOUBLE_EQ(World::NextChangeIn(), 0.25);
    Time::SetScale(1);
}

TEST_F(TweenTest, TellsTheChangesItForesawFromTheOthers)
{
    Time::SetScale(1);
    const auto drifter = object->Add<Drifter>();
    // Lets the new component go through its first frame, so that its start is not taken for a
    // change.
    RunFor(Frame);
    // Whether a frame's changes moved the revision, and the unforeseen one.
    const auto frameChanges = [] {
        // Both counters are read before the frame and compared only for a difference, as one frame
        // may raise them more than once.
        const std::uint64_t revision = World::Revision();
        const std::uint64_t unforeseen = World::UnforeseenRevision();
        World::RunFrame(Frame);
        return std::pair(World::Revision() != revision, World::UnforeseenRevision() != unforeseen);
    };
    EXPECT_EQ(frameChanges(), std::pair(false, false)) << "a still frame";

    // A cue of a sequence, a tween's steps and a routine's wake were all told beforehand.
    Sequence::Create(object).AppendInterval(2 * Frame).AppendCallback([this] { object->SetLocalScale({2, 2, 2}); });
    // The cue is due after two frames: the first must change nothing, the second moves the
    // revision but not the unforeseen one.
    EXPECT_EQ(frameChanges(), std::pair(false, false));
    EXPECT_EQ(frameChanges(), std::pair(true, false)) << "a cue";
    MoveTo(4, 4 * Frame);
    EXPECT_EQ(frameChanges(), std::pair(true, false)) << "a tween";
    RunFor(4 * Frame);
    const Task<> turned = TurnAfter(object, 2 * Frame);
    EXPECT_EQ(frameChanges(), std::pair(false, false));
    EXPECT_EQ(frameChanges(), std::pair(true, false)) << "a routine after its delay";
    EXPECT_TRUE(turned.IsSucceeded());

    // What a hook does by itself, or what comes between frames, was not.
    drifter->drifting = true;
    EXPECT_EQ(frameChanges(), std::pair(true, true)) << "a hook";
    const std::uint64_t unforeseen = World::UnforeseenRevision();
    // Counts at once, without a frame, since no forecast could have told of it.
    object->SetLocalPosition({0, 0, 0});
    EXPECT_NE(World::UnforeseenRevision(), unforeseen) << "between frames";
}

}
}
