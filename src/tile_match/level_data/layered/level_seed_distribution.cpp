/*
 * Chooses between a level's base seed and its fallback seed by the number of attempts, and
 * remembers the choice in the type, which is not written to JSON.
 */
#include "tile_match/level_data/layered/level_seed_distribution.h"

#include "runtime/json_record.h"

namespace Tumbletile
{

void SeedInformation::Fields(JsonFields& field)
{
    field("uniqueTiles", uniqueTiles);
    field("seedId", seedId);
}

bool LevelSeedDistribution::CurrentAttemptIsOverLevelAttemptsAndFallbackSeedIsValid(int levelAttempts,
                                                                                    int attemptNumber) const
{
    // A limit of 0 turns the fallback off. With a limit of 3, attempts 1 to 3 use the base seed
    // and the fourth is the first to fall back.
    return levelAttempts != 0 && attemptNumber > levelAttempts && fallBackSeed.IsValid();
}

SeedInformation LevelSeedDistribution::GetLevelSeedAndUniqueTiles(int levelTries, int attemptNumber)
{
    const bool fallsBack = CurrentAttemptIsOverLevelAttemptsAndFallbackSeedIsValid(levelTries, attemptNumber);
    type = fallsBack ? DistributionType::fallback : DistributionType::normal;
    return fallsBack ? fallBackSeed : baseSeed;
}

void LevelSeedDistribution::Fields(JsonFields& field)
{
    field("baseSeed", baseSeed);
    field("fallBackSeed", fallBackSeed);
}

}
