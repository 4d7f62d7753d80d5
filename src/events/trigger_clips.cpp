/*
 * Builds named clips out of keyframes, each a time and a value, and adds them to the animator it
 * is given. Clips of one set drive the same target and group, so the values one clip ends on are
 * where the next finds them.
 */
#include "events/trigger_clips.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"

namespace Tumbletile::TriggerClips
{

void AddAppearClips(Animator& animator, const Ref<SceneObject>& target, const Ref<Ui::CanvasGroup>& group)
{
    // The alpha is full at 0.15, before the scale peaks at 1.12 at 0.28, so the overshoot is seen
    // opaque.
    animator.AddClip(AnimationClip("Appear")
                         .Scale(target, {{0, 0}, {0.28f, 1.12f, Ease::OutCubic}, {0.45f, 1, Ease::InOutSine}})
                         .Alpha(group, {{0, 0}, {0.15f, 1}}));
    animator.AddClip(
        AnimationClip("Appear_Immediately").Scale(target, {{0, 1}}).Alpha(group, {{0, 1}}).HoldUntil(0.05f));
    // The second alpha key repeats 1 to delay the fade: it runs from 0.15 to 0.35 and ends
    // together with the shrinking.
    animator.AddClip(AnimationClip("Disappear")
                         .Scale(target, {{0, 1}, {0.1f, 1.08f}, {0.35f, 0, Ease::InBack}})
                         .Alpha(group, {{0, 1}, {0.15f, 1}, {0.35f, 0}}));
}

void AddCleanClips(Animator& animator, const Ref<SceneObject>& target, const Ref<Ui::CanvasGroup>& group)
{
    animator.AddClip(AnimationClip("Hide").Active(target, {{0, true}}).Alpha(group, {{0, 1}}).HoldUntil(0.05f));
    animator.AddClip(AnimationClip("Show").Active(target, {{0, false}}).Alpha(group, {{0, 0}}).HoldUntil(0.05f));
    // The switch-off at 1.2 falls on the key where alpha reaches 0, so the dirt does not vanish
    // while still visible.
    animator.AddClip(AnimationClip("Animate")
                         .Active(target, {{0, true}, {1.2f, false}})
                         .Rotation(target, {{0, 0}, {0.15f, -2}, {0.3f, 2}, {0.45f, -2}, {0.6f, 2}, {0.75f, 0}})
                         .Scale(target, {{0, 1}, {0.3f, 1.02f}, {1.2f, 1.04f}})
                         .Alpha(group, {{0, 1}, {0.3f, 0.85f}, {1.2f, 0, Ease::InQuad}}));
}

void AddShakeClip(Animator& animator, const Ref<SceneObject>& target)
{
    // Both tracks end on the values they began with, so the clip can be played again without
    // drift.
    animator.AddClip(AnimationClip("Shake")
                         .Rotation(target, {{0, 0}, {0.08f, -12}, {0.18f, 10}, {0.28f, -7}, {0.38f, 4}, {0.5f, 0}})
                         .Scale(target, {{0, 1}, {0.12f, 1.12f}, {0.5f, 1}}));
}

void AddSinkClips(Animator& animator, const Ref<SceneObject>& target, const Ref<Ui::CanvasGroup>& group)
{
    // A small rise to 8 comes before the drop to -60. "Surface" starts from that depth and passes
    // rest by 6 before it settles.
    animator.AddClip(AnimationClip("Sink")
                         .Offset(target, {{0, {0, 0}}, {0.15f, {0, 8}}, {0.7f, {0, -60}, Ease::InCubic}})
                         .Alpha(group, {{0, 1}, {0.4f, 1}, {0.7f, 0}})
                         .Active(target, {{0, true}, {0.7f, false}}));
    animator.AddClip(AnimationClip("Surface")
                         .Active(target, {{0, true}})
                         .Offset(target, {{0, {0, -60}}, {0.55f, {0, 6}, Ease::OutCubic}, {0.7f, {0, 0}}})
                         .Alpha(group, {{0, 0}, {0.3f, 1}}));
}

}
