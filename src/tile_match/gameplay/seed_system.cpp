/*
 * Settles a level's seed and number of unique tiles, from the remembered values under an override
 * and otherwise from the level's distribution.
 */
#include "tile_match/gameplay/seed_system.h"

#include "tile_match/level_data/layered/level.h"

namespace Tumbletile
{

SeedInformation SeedSystem::DetermineLevelSeedAndUniqueTiles(Level& level, int attemptNumber)
{
    if (overrideSeed || overrideTiles)
    {
        level.seedDistribution.type = DistributionType::overriding;
        // Overriding the seed alone keeps the level's own tile count; either override uses
        // `currentSeed`.
        return {.uniqueTiles = overrideTiles ? currentUniqueTiles : level.tileSettings.uniqueTilesCount,
                .seedId = currentSeed};
    }
    const SeedInformation seed = level.seedDistribution.GetLevelSeedAndUniqueTiles(level.tries, attemptNumber);
    currentSeed = seed.seedId;
    currentUniqueTiles = seed.uniqueTiles;
    return seed;
}

}
