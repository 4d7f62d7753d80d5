#pragma once

#include "runtime/ordered_map.h"
#include "tools/tester/seed_data.h"
#include "tools/tester/seed_information.h"

#include <optional>
#include <vector>

namespace Tumbletile
{
class Json;
}

namespace Tumbletile::Tester
{

/// The result of testing one level: its seeds by number of tile kinds. It is written as the level's seed record.
struct LevelSeedData
{
    int displayLevelIndex = 0;
    int defaultUniqueTiles = 0;
    int currentBaseSeed = 0;
    /// One text per success-rate group, absent for an empty group; absent as a whole until the groups are parsed.
    std::optional<std::vector<std::optional<std::string>>> groups;
    /// Number of kinds to the seeds tried with it, in the order they were added.
    OrderedMap<int, std::vector<SeedData>> _seedData;
    OrderedMap<int, int> SeedDataItemsCount;
    int _lastUniqueTiles = 0;

    LevelSeedData() = default;
    LevelSeedData(int defaultUniqueTilesValue, int globalIndex, int baseSeed);

    void AddSeed(int uniqueTiles, const SeedData& seedData);
    /// Counts the seeds again; a record read back needs it.
    void UpdateSeedDataItemsCount();
    /// Searches the kinds D, D+1, D-1, D+2, ... around the level's own number D.
    std::optional<SeedInformation> GetSeedBasedOnPercentage(std::pair<int, int> clearanceRangePerc,
                                                            int targetClearanceOnLoss, int maxUniqueTilesAdjust,
                                                            int uniqueTilesConstraint) const;
    int GetMinSuccessRate(int minClearancePercentage) const;
    int GetMaxSuccessRate(int minClearancePercentage) const;

    /// The record as it is stored; the counts and the last number of kinds are left out.
    Json ToJson() const;
    static LevelSeedData FromJson(const Json& json);
};

}
