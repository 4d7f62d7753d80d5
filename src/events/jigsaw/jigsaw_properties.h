#pragma once

#include "challenges/core/base_challenge_properties.h"
#include "events/cycle/dynamic_level_activation.h"
#include "events/cycle/renovate_rewards.h"
#include "scenes/rewards/reward_animation_properties.h"

namespace Tumbletile
{

/// The jigsaw's settings: its day cycle and the rewards of its three tiers. Its unlock level is the renovate event's
/// remote one.
class JigsawProperties : public BaseChallengeProperties
{
public:
    DynamicLevelActivation dynamicLevelActivation;
    /// One entry for each tier, in tier order.
    std::vector<RenovateRewards> jisgawRewards;

    /// Tiers count from 1. Throws for one without an entry.
    const RewardList& GetRewardsBaseOnTierIndex(int tier) const;
    /// The chest of tier 1 is the smallest. Throws "NO CHEST FOUND" outside 1 to 3.
    static AnimationOrigin GetChestViewBasedOnTierIndex(int tier);

    void Fields(JsonFields& field);
};

}
