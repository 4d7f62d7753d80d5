/*
 * Sorts a level's seeds into success-rate groups on top of its seed record. The constructor takes
 * up the earlier record or starts a new one, makes a list for each bound, and files the seeds
 * already known. From then on AddSeed updates record and groups together. The groups reach the
 * record as text only when ParseGroupInfo runs, so it has to be called before the record is stored
 * if they are to be current.
 */
#include "tools/tester/target_seeds_level_data.h"

#include "runtime/format.h"
#include "tools/tester/tester_persistence.h"

namespace Tumbletile::Tester
{

TargetSeedsLevelData::TargetSeedsLevelData(std::shared_ptr<LevelBlueprint> levelBlueprint, int globalIndex,
                                           std::vector<int> groups, const std::string& journeyName)
    : percentageGroups(std::move(groups)), GlobalIndex(globalIndex), LevelBluePrint(std::move(levelBlueprint))
{
    // The parameter has been moved from, so the member is read instead.
    const auto earlier = TesterPersistence::TryToReadLevelSeedJson(LevelBluePrint->levelHash, globalIndex, journeyName);
    levelSeedData = earlier
                        ? *earlier
                        : LevelSeedData(LevelBluePrint->levelUniqueTiles, globalIndex, LevelBluePrint->currentBaseSeed);
    // The lists must exist before any seed is filed, because UpdateTargetSeeds looks them up with
    // at().
    for (const int bound : percentageGroups)
        groupsFound.Add(bound, {});
    UpdateAllTargetSeeds();
}

void TargetSeedsLevelData::AddSeed(int uniqueTiles, const SeedData& seedData)
{
    levelSeedData.AddSeed(uniqueTiles, seedData);
    UpdateTargetSeeds(uniqueTiles, seedData);
}

void TargetSeedsLevelData::UpdateTargetSeeds(int uniqueTiles, const SeedData& seedData)
{
    // The first match wins, so the bounds need to ascend. With 20, 40 and 100, a rate of 35 goes
    // to 40 and a rate of 20 stays in 20.
    for (const int bound : percentageGroups)
    {
        if (bound >= seedData.SuccessRate)
        {
            groupsFound.at(bound).emplace_back(uniqueTiles, seedData.Seed);
            return;
        }
    }
}

void TargetSeedsLevelData::UpdateAllTargetSeeds()
{
    for (const auto& [kinds, seeds] : levelSeedData._seedData)
    {
        for (const SeedData& seed : seeds)
            UpdateTargetSeeds(kinds, seed);
    }
}

void TargetSeedsLevelData::ParseGroupInfo()
{
    std::vector<std::optional<std::string>> texts;
    for (const int bound : percentageGroups)
    {
        const auto& seeds = groupsFound.at(bound);
        if (seeds.empty())
        {
            // An absent text holds the place of an empty group, so positions still match the
            // bounds.
            texts.emplace_back();
            continue;
        }
        std::string text;
        for (const SeedInformation& seed : seeds)
            text += (text.empty() ? "" : " , ") + seed.ToString();
        texts.emplace_back(std::move(text));
    }
    levelSeedData.groups = std::move(texts);
}

bool TargetSeedsLevelData::HasFallBackSeed() const
{
    // Without bounds there is no last group, and back() must not be called.
    return !percentageGroups.empty() && !groupsFound.at(percentageGroups.back()).empty();
}

bool TargetSeedsLevelData::HasAllGroups() const
{
    // With no bounds at all this is true.
    return std::ranges::none_of(groupsFound, [](const auto& entry) { return entry.second.empty(); });
}

std::string TargetSeedsLevelData::GroupString() const
{
    std::string text;
    int number = 0;
    for (const auto& [bound, seeds] : groupsFound)
    {
        // Empty groups are counted too: if the first and third hold seeds, the text is "1 3 ".
        ++number;
        if (!seeds.empty())
            text += ToText(number) + " ";
    }
    return text;
}

}
