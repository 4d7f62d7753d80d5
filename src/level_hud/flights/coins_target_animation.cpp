/*
 * Turns a coin icon into a landing place, with a path, a bounce and sparks that the coin
 * controller sets off.
 */
#include "level_hud/flights/coins_target_animation.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "level_hud/effects/sparks.h"
#include "level_hud/flights/coins_animation_controller.h"

namespace Tumbletile
{

Ref<CoinsTargetAnimation> BuildCoinsTargetAnimation(Ui::Node coinIcon)
{
    const auto point = [&](Vector2 offset) {
        return coinIcon.Child("CoinPath").Size(0).At(Ui::Anchor::Center, offset);
    };
    const auto animator = coinIcon.Add<Animator>();
    // The clip bears the name of the trigger that the controller sets. Three loops of 0.2 s bounce
    // for 0.6 s.
    animator->AddClip(AnimationClip(CoinsAnimationController::OnAddCoinAnimTrigger)
                          .Scale(coinIcon, {{0, 1}, {0.08f, 1.3f}, {0.2f, 1}})
                          .SetLoops(3));
    // Coins head for a point 320 units below the icon, then for its centre. Both points are its
    // children, so they move with it.
    return coinIcon.Add<CoinsTargetAnimation>({
        .coinsPath = {point({60, -320}), point({})},
        .coinsBankAnimator = animator,
        .coinsBankParticles = BuildSparks(coinIcon, {.reach = 130, .waits = true}),
    });
}

}
