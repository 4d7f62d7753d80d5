#pragma once

#include "metagame/rewards/base_reward.h"
#include "runtime/json_fields.h"

namespace Tumbletile
{

/// The goods of one tier of the weekly challenge.
struct WeeklyChallengeReward : BaseReward
{
    /// The tokens that fill the tier.
    int collectablesRequired = 0;

    void Fields(JsonFields& field)
    {
        BaseReward::Fields(field);
        field.Required("collectablesRequired", collectablesRequired);
    }
};

}
