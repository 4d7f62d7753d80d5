#pragma once

#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

/// The goods of one tier of the weekly challenge.
struct WeeklyChallengeReward : BaseReward
{
    /// The tokens that fill the tier.
    int collectablesRequired = 0;
};

}
