/*
 * Plays clips on a child object and checks its transform, the animator's state and the log after
 * stretches of engine time. The fixture has one clip that lifts the lid once and one that scales
 * it in endless loops. Clip events and ended clips write to the same log, so its text also proves
 * their order.
 */
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace Tumbletile
{
namespace
{

struct AnimatorTest : WorldTest
{
    AnimatorTest()
    {
        lid->SetLocalPosition({0, 10});
        animator->AddClip(AnimationClip("open").Offset(lid, {{0, {0, 0}}, {1, {0, 4}}}).At(0.5f, Note("click")));
        animator->AddClip(AnimationClip("idle").Scale(lid, {{0, 1}, {0.5f, 2}, {1, 1}}).SetLoops());
        animator->OnCompleted.Add(this, [this](const std::string& name) { log += name + " "; });
    }

    Ref<SceneObject> lid = SceneObject::Create("Lid", object);
    Ref<Animator> animator = object->Add<Animator>();
};

TEST_F(AnimatorTest, PlaysFromTheRestPoseWithEventsInEveryLoop)
{
    animator->SetSpeed(2);
    const Task<> played = animator->Play("open", 2);
    // At double speed 0.75 s of frames is 1.5 s of clip: the middle of the second loop, an offset
    // of 2 above the rest height of 10.
    RunFor(0.75f);
    EXPECT_NEAR(lid->LocalPosition().y, 12, 1e-4);
    EXPECT_FALSE(played.IsDone());
    RunFor(1);
    EXPECT_EQ(lid->LocalPosition().y, 14);
    EXPECT_EQ(log, "click click open ");
    EXPECT_TRUE(played.IsSucceeded());

    animator->Play("open");
    EXPECT_EQ(lid->LocalPosition().y, 10) << "the offset must not pile up";
    EXPECT_THROW(animator->Play("missing"), KeyNotFoundException);
}

TEST_F(AnimatorTest, AQueuedClipWaitsForTheLoopAndOtherPropertiesGoBackToRest)
{
    animator->AddClip(AnimationClip("settle").BlendIn(0.5f).HoldUntil(1).Then("idle"));
    animator->Play("idle");
    RunFor(1.5f);
    animator->Queue("open");
    animator->Queue("settle");
    EXPECT_EQ(lid->LocalScale().x, 2);
    // The idle loop needs 0.5 s more and the lifting clip 1 s, which leaves 0.25 s of the 0.5 s
    // blend from 14 back to 10.
    RunFor(1.75f);
    EXPECT_EQ(lid->LocalPosition().y, 12) << "halfway through the blend";
    RunFor(1);
    EXPECT_EQ(lid->LocalPosition().y, 10);
    EXPECT_EQ(log, "idle click open settle ");

    animator->Reset();
    EXPECT_EQ(lid->LocalScale(), Vector3::One());
}

TEST_F(AnimatorTest, FollowsTriggersAndFlags)
{
    animator->AddTransition({.trigger = "Open", .from = "idle", .to = "open"});
    animator->AddTransition({.from = "open", .to = "idle", .flag = "Rests"});
    animator->SetTrigger("Open");
    EXPECT_FALSE(animator->IsPlaying());

    // No transition names this trigger, so it plays the clip of that name. Only then does "Open"
    // find the clip it starts from.
    animator->SetTrigger("idle");
    animator->SetTrigger("Open");
    animator->SetBool("Rests", true);
    // A transition with a flag but no trigger waits until the clip has ended.
    EXPECT_EQ(animator->CurrentClip(), "open");
    RunFor(1);
    EXPECT_EQ(animator->CurrentClip(), "idle");
}

TEST_F(AnimatorTest, AnEventMayHideTheObjectWhichReleasesTheAwaiter)
{
    animator->AddClip(AnimationClip("hide").At(0.25f, [this] { object->SetActive(false); }).At(0.25f, Note("never")));
    animator->SetDefaultClip("idle");
    const Task<> played = animator->Play("hide");
    RunFor(1);
    EXPECT_TRUE(played.IsSucceeded());
    // Once hidden, the object reports neither the second event of the same moment nor the end of
    // the clip.
    EXPECT_EQ(log, "");

    lid->DestroyNow();
    object->SetActive(true);
    RunFor(Frame);
    EXPECT_EQ(animator->CurrentClip(), "idle");
}

}
}
