#pragma once

#include "metagame/rewards/base_reward.h"
#include "runtime/task.h"

#include <optional>

namespace Tumbletile
{

enum class AnimationOrigin;
struct GemChest;

/// Draws what a gem chest holds, grants it and opens it on the screen.
namespace GemChallengeRewardManager
{

/// By weight; none for an empty list, or when every weight is 0.
std::optional<ChestReward> GetRewardFromList(const std::vector<ChestReward>& rewards);
void RemoveNoneRewardsFromChest(RewardList& rewards);

/// One of each list, without the empty ones and those of "none".
RewardList DrawChest(const GemChest& chest);

/// Grants the rewards at once, then plays the chest.
Task<> ShowVisualReward(AnimationOrigin origin, RewardList rewards);

}

}
