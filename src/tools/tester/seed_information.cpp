/*
 * Prints a seed with its number of kinds and chooses which seed an attempt gets.
 */
#include "tools/tester/seed_information.h"

#include "runtime/format.h"

namespace Tumbletile::Tester
{

std::string SeedInformation::ToString() const
{
    return Format("{0}/{1}", seedId, uniqueTiles);
}

SeedInformation LevelSeedDistribution::GetLevelSeedAndUniqueTiles(int attemptNumber) const
{
    // With tries at 3, attempts 0 to 2 get the target seed if it is set.
    return attemptNumber < tries && targetSeed.IsSet() ? targetSeed : baseSeed;
}

}
