/*
 * Holds the river's settings, reads them from named JSON fields, and answers two questions from
 * them: how many rivals finish, by a weighted draw, and which prize belongs to a checkpoint
 * island.
 */
#include "events/river/river_adventure_properties.h"

#include "foundation/logging/debug.h"
#include "runtime/json_record.h"
#include "runtime/random.h"

namespace Tumbletile
{

void RiverWinnerProbability::Fields(JsonFields& field)
{
    field.Required("numberOfBots", numberOfBots);
    field.Required("probability", probability);
}

int RiverAdventureProperties::GetNumberOfBotsBasedOnProbability() const
{
    return NumberOfBotsFor(Random::Value());
}

int RiverAdventureProperties::NumberOfBotsFor(float random) const
{
    float total = 0;
    for (const RiverWinnerProbability& entry : riverWinnerProbabilities)
        total += entry.probability;
    // Scaling by the total means the weights need not add up to 1. With weights 1 and 3 and random
    // 0.5, draw starts at 2, falls to 1, then to -2, so the second entry is chosen.
    float draw = total * random;
    for (const RiverWinnerProbability& entry : riverWinnerProbabilities)
    {
        draw -= entry.probability;
        if (draw <= 0)
            return entry.numberOfBots;
    }
    // An empty list ends here, as the loop above has nothing to return.
    Debug::LogError("River Adventure Fallback to 0 bots");
    return 0;
}

const RewardList& RiverAdventureProperties::GetRewardBasedOnLevel(int level) const
{
    if (level == 14)
        return tier14Rewards;
    if (level == 7)
        return tier7Rewards;
    throw ArgumentOutOfRangeException("Level requested should be either 7 or 14");
}

void RiverAdventureProperties::Fields(JsonFields& field)
{
    DateChallengeProperties::Fields(field);
    field.Required("riverWinnerProbabilities", riverWinnerProbabilities);
    field.Required("tier7Rewards", tier7Rewards);
    field.Required("tier14Rewards", tier14Rewards);
}

}
