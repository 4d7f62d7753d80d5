#pragma once

#include "challenges/core/date_challenge_properties.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

/// One outcome of a river race: how many rivals reach the last island, and how likely that is against the others.
struct RiverWinnerProbability
{
    int numberOfBots = 0;
    float probability = 0;

    void Fields(JsonFields& field);
};

/// The settings of the river adventure: its week, its level, how many rivals finish, and the prizes of the checkpoint
/// islands 7 and 14. The car race switches to its later window from this level on.
class RiverAdventureProperties : public DateChallengeProperties
{
public:
    std::vector<RiverWinnerProbability> riverWinnerProbabilities;
    RewardList tier7Rewards;
    RewardList tier14Rewards;

    /// Drawn once for each race. With no weight at all, none finish; all weights 0 give the first entry.
    int GetNumberOfBotsBasedOnProbability() const;
    /// The same with the uniform number in [0, 1) given.
    int NumberOfBotsFor(float random) const;
    /// Of island 7 or 14; throws for any other.
    const RewardList& GetRewardBasedOnLevel(int level) const;

    void Fields(JsonFields& field);
};

}
