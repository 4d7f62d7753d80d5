/*
 * Builds the duck and gives its animator three clips, named by the constants that the messages
 * module uses to play them. The builder starts none of them.
 */
#include "level_hud/tutorial/tutorial_mascot.h"

#include "engine/animation/animator.h"
#include "kit/pictures.h"
#include "level_hud/tutorial/tutorial_messages_module.h"

namespace Tumbletile
{

Ref<Animator> BuildTutorialMascot(Ui::Node parent)
{
    using Messages = TutorialMessagesModule;
    const auto duck = Kit::Mascot(parent, 250);
    duck.At(Ui::Anchor::Bottom);

    const auto animator = duck.Add<Animator>();
    // The duck is full size at 0.35, but the wing goes on waving until 0.9, so the idle clip
    // should not begin before then.
    animator->AddClip(
        AnimationClip(Messages::MASCOT_APPEAR_ANIMATION)
            .Scale(duck, {{0, 0}, {0.35f, 1, Ease::OutBack}})
            .Rotation(duck.rightWing, {{0.2f, 0}, {0.4f, 70}, {0.55f, 35}, {0.7f, 70}, {0.9f, 0}})
            .Offset(duck.lowerBeak, {{0.3f, {}}, {0.4f, {0, -7}}, {0.5f, {}}, {0.6f, {0, -7}}, {0.7f, {}}}));
    // Every track ends with the value it began with, so the loop has no jump. The two pairs of
    // eyes swap at the same keys, 1.6 and 1.72, which makes a blink.
    animator->AddClip(AnimationClip(Messages::MASCOT_IDLE_ANIMATION)
                          .Rotation(duck.head, {{0, 0}, {0.8f, 4}, {2.2f, -4}, {3, 0}})
                          .Stretch(duck.body, {{0, {1, 1}}, {1.5f, {1.02f, 0.98f}}, {3, {1, 1}}})
                          .Active(duck.eyes, {{0, true}, {1.6f, false}, {1.72f, true}})
                          .Active(duck.closedEyes, {{0, false}, {1.6f, true}, {1.72f, false}})
                          .SetLoops());
    animator->AddClip(
        AnimationClip(Messages::MASCOT_DISAPPEAR_ANIMATION).Scale(duck, {{0, 1}, {0.3f, 0, Ease::InBack}}));
    return animator;
}

}
