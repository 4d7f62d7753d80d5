#pragma once

#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

/// The rewards of one tier of a tiered event. Each event says which tier an entry of its list stands for.
struct RenovateRewards
{
    /// Only for whoever edits the settings.
    std::string tierName;
    RewardList rewards;

    void Fields(JsonFields& field);
};

}
