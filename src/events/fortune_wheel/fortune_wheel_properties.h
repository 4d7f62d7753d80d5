#pragma once

#include "challenges/core/multiple_date_challenge_properties.h"
#include "engine/math/color.h"
#include "metagame/rewards/base_reward.h"

#include <map>

namespace Tumbletile
{

/// A slot's weight in one draw.
struct FortuneWheelSlotSpin
{
    int slotProbability = 0;

    void Fields(JsonFields& field);
};

/// One slot of the wheel: its colour, and its weight for each spin of the day.
struct FortuneWheelSlot
{
    /// From the spin number, 0 for the day's first, to the weight. A slot without a weight for a spin takes no part in
    /// it. In JSON the list `spinsProbability`, whose position is the spin number.
    std::map<int, int> Spins;
    bool isChestReward = false;
    Color color = Color(1, 0, 1, 1);
    /// Of the reward view placed on it.
    float rewardScale = 1;
    /// The weight of every draw once the chest has been won today, or while the player is a subscriber.
    FortuneWheelSlotSpin vipOrChestGrantedProbability;

    Color GetColour() const { return color; }
    float GetRewardScale() const { return rewardScale; }
    int GetVipOrChestProbability() const { return vipOrChestGrantedProbability.slotProbability; }
    void Fields(JsonFields& field);
};

/// The slots of the wheel in wheel order, the chest's included, and the spins of a day.
struct FortuneWheelConfiguration
{
    int freeSpinsPerDay = 1;
    /// Free spins included; the others are paid with a video.
    int maxSpinsPerDay = 5;
    std::vector<FortuneWheelSlot> forWheelSlots;

    /// Throws when no slot is the chest.
    int GetChestIndex() const;
    /// A random bright one past the end of the slots.
    Color GetSlotColour(int slotIndex) const;
    float GetRewardScale(int slotIndex) const { return forWheelSlots.at(slotIndex).rewardScale; }
    /// Throws for more than one chest.
    void OnValidate() const;
    void Fields(JsonFields& field);
};

/// What a slot pays: its base reward, and after it has been won n times today the n-th increased reward, or the last.
struct FortuneWheelSlotReward
{
    BaseReward baseReward;
    std::vector<BaseReward> increasedRewards;

    /// Of a slot that has been won so many times today.
    const BaseReward& RewardAfter(int timesCollected) const;
    void Fields(JsonFields& field);
};

/// The settings of the fortune wheel: its windows, the rewards of the ordinary slots and of the chest, and the wheel.
class FortuneWheelProperties : public MultipleDateChallengeProperties
{
public:
    /// One for each slot but the chest.
    std::vector<FortuneWheelSlotReward> slotRewards;
    FortuneWheelSlotReward regularChestReward;
    FortuneWheelSlotReward vipChestReward;
    FortuneWheelConfiguration configuration;

    int GetChestIndex() const { return configuration.GetChestIndex(); }
    void Fields(JsonFields& field);
};

}
