#pragma once

#include "tile_match/level_data/layered/level_seed_distribution.h"

namespace Tumbletile
{

struct Level;

/// Chooses the seed of a layered level and remembers it; the debug pages may override it. The data manager owns it.
struct SeedSystem
{
    int currentSeed = 0;
    int currentUniqueTiles = 0;
    bool overrideSeed = false;
    bool overrideTiles = false;
    bool allowSpecialTilesOnLevelConstruction = true;
    bool enabledOnAlreadyCompletedLevels = false;

    /// Notes the choice in the level's seed distribution.
    SeedInformation DetermineLevelSeedAndUniqueTiles(Level& level, int attemptNumber);
};

}
