#pragma once

#include "engine/ui/node.h"
#include "metagame/rewards/base_reward.h"
#include "metagame/rewards/rewards_screen_origin.h"

namespace Tumbletile
{

class CoinsTargetAnimation;
class RewardsTargetAnimation;

/// How rewards reach a screen: coins fly into its counter, and boosters and power-ups to its play button.
struct RewardFlights
{
    RewardsScreenOrigin origin;
    Ref<SceneObject> rewardsEarnedSpawn;
    Ref<RewardsTargetAnimation> rewardsTargetAnimation;
    Ref<CoinsTargetAnimation> coinsTargetAnimation;

    /// Set by `Register`.
    Ref<SceneObject> destination = {};

    /// Makes the screen known to the flight controllers.
    void Register(Ref<SceneObject> playButtonParticles);

    /// It grants nothing. On the results screen the icons rise from the button and fade.
    Task<> Fly(RewardList rewards) const;
};

}
