#pragma once

#include "challenges/weekly/weekly_challenge_reward.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

class RewardView;

/// Presents the reward of a weekly tier, and then the next one.
class WeeklyRewardAnimationCanvas : public Component
{
public:
    /// `nextReward` is whether the challenge is completed, and the reward of its next tier.
    Task<Ref<RewardView>> ShowAnimation(Ref<RewardView> currentRewardObject, Ref<SceneObject> parentObject, std::pair<bool, WeeklyChallengeReward> nextReward);
};

}
