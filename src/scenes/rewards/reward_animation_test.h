#pragma once

#include "challenges/weekly/weekly_challenge_reward.h"
#include "engine/ui/node.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "scenes/rewards/reward_animation_properties.h"

namespace Tumbletile
{

class RewardAnimationCanvas;

/// Plays the reward scenes with sample goods, for testers. It grants none of them.
class RewardAnimationTest final : public Singletons::SingletonBehaviour<RewardAnimationTest>
{
public:
    struct Wiring
    {
        Ref<RewardAnimationCanvas> rewardAnimationCanvas;
        RewardList rewards;
        WeeklyChallengeReward weeklyChallengeReward;
    };

    explicit RewardAnimationTest(Wiring wiring) : _wiring(std::move(wiring)) {}

    void TestChest(AnimationOrigin origin) const;
    Task<> TestWeeklyReward() const;

private:
    Wiring _wiring;
};

/// A developer menu with a button for each scene, on test devices only.
void BuildRewardAnimationTest(Ui::Node parent, Ref<RewardAnimationCanvas> canvas);

}
