#pragma once

#include "engine/scene/template.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "level_hud/flights/animation_timing_properties.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/ordered_map.h"

namespace Tumbletile
{

class ParticleEmitter;
class RewardAnimationComponent;
class RewardsTargetAnimation;

namespace Ui
{
class Node;
}

/// Pops up the icons of boosters and power-ups that were received, and drops them onto a play button.
class RewardsAnimationController final : public Singletons::SingletonBehaviour<RewardsAnimationController>
{
public:
    struct Wiring
    {
        AnimationTimingProperties appearTimings;
        Template<SceneObject> appearParticles;
        AnimationTimingProperties moveUpTimings;
        float moveUpValue = 60;
        AnimationTimingProperties moveDownTimings;

        /// In milliseconds.
        int timeBetweenItems = 50;
        int timeBetweenRows = 50;

        /// The landing effects for one, two, and more icons.
        std::vector<Ref<ParticleEmitter>> finalParticles;
        RewardList debugRewards = {};
    };

    explicit RewardsAnimationController(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Throws for a destination that is registered already.
    void AddAnimationTarget(Ref<SceneObject> destination, Ref<RewardsTargetAnimation> targetAnimation);

    /// Ends when all have landed. In reverse the icons start at the destination, and end where the upper row was.
    Task<> TravelRewardsToDestination(Ref<SceneObject> destination, RewardList rewards, bool fadeOutRewards,
                                      bool reverseDestination);

    /// For the debug pages: flies `debugRewards` to the play button that is showing.
    void TestRewardsOnHome();

private:
    using Icons = std::vector<Ref<RewardAnimationComponent>>;

    Task<> Animate(Icons icons, Vector3 destination, Ref<RewardsTargetAnimation> target, bool fadeOutRewards,
                   bool reverseDestination);

    Wiring _parts;
    OrderedMap<Ref<SceneObject>, Ref<RewardsTargetAnimation>> _animationReferences;
};

/// Goes on an overlay canvas in front of the screens, and before they are built.
Ref<RewardsAnimationController> BuildRewardsAnimationController(Ui::Node canvas);

}
