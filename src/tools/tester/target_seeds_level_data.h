#pragma once

#include "tools/tester/level_blueprint.h"
#include "tools/tester/level_seed_data.h"

namespace Tumbletile::Tester
{

/// Files the seeds of one level into success-rate groups. Each solver holds one, and only its worker changes it.
class TargetSeedsLevelData
{
public:
    /// Starts from the level's earlier record when there is one. Throws for two equal bounds.
    TargetSeedsLevelData(std::shared_ptr<LevelBlueprint> levelBlueprint, int globalIndex, std::vector<int> groups,
                         const std::string& journeyName);

    LevelSeedData levelSeedData;
    /// The upper bounds of the groups, in percent of success.
    std::vector<int> percentageGroups;
    /// Bound to the seeds filed there; one entry per bound.
    OrderedMap<int, std::vector<SeedInformation>> groupsFound;
    int GlobalIndex = 0;
    std::shared_ptr<LevelBlueprint> LevelBluePrint;

    void AddSeed(int uniqueTiles, const SeedData& seedData);
    /// Into the first group whose bound is at least the seed's success rate; above every bound, nowhere.
    void UpdateTargetSeeds(int uniqueTiles, const SeedData& seedData);
    void UpdateAllTargetSeeds();
    /// Writes the groups into the record as texts.
    void ParseGroupInfo();

    /// The last group holds a seed: one that the solver (nearly) always wins.
    bool HasFallBackSeed() const;
    bool HasAllGroups() const;
    /// The numbers of the groups that hold seeds, from 1, each followed by a blank.
    std::string GroupString() const;
};

}
