#pragma once

#include <string>

namespace Tumbletile::Tester
{

/// A seed of the tester and the number of tile kinds that it was tried with. Both are -1 while it is unset.
struct SeedInformation
{
    int seedId = -1;
    int uniqueTiles = -1;

    SeedInformation() = default;
    SeedInformation(int uniqueTilesValue, int seedIdValue) : seedId(seedIdValue), uniqueTiles(uniqueTilesValue) {}

    bool IsSet() const { return seedId != -1 && uniqueTiles != -1; }
    /// The seed, then the number of kinds: "17/7".
    std::string ToString() const;

    bool operator==(const SeedInformation&) const = default;
};

/// A level's seeds as the tester proposes them: the easier target seed for the first tries, then the base seed.
struct LevelSeedDistribution
{
    int tries = 0;
    std::string badge = {};
    SeedInformation baseSeed = {};
    SeedInformation targetSeed = {};

    SeedInformation GetLevelSeedAndUniqueTiles(int attemptNumber) const;
};

}
