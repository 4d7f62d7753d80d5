/*
 * Keeps the seeds tried for one level, filed by number of kinds, and answers questions about them.
 * AddSeed is the way in, both for new results and for records read back by FromJson, and it keeps
 * the lists and their counts in step. The searches scan each list in the order the seeds were
 * added, so among equally fitting seeds the earliest wins. ToJson and FromJson must agree on every
 * member name, since one reads what the other wrote.
 */
#include "tools/tester/level_seed_data.h"

#include "foundation/logging/debug.h"
#include "runtime/json.h"
#include "runtime/parse.h"

namespace Tumbletile::Tester
{

LevelSeedData::LevelSeedData(int defaultUniqueTilesValue, int globalIndex, int baseSeed)
    : displayLevelIndex(globalIndex), defaultUniqueTiles(defaultUniqueTilesValue), currentBaseSeed(baseSeed)
{
}

void LevelSeedData::AddSeed(int uniqueTiles, const SeedData& seedData)
{
    // The first seed of a kind count creates both entries, so the two at() calls below find their
    // keys.
    if (!_seedData.contains(uniqueTiles))
    {
        _seedData.Set(uniqueTiles, {});
        SeedDataItemsCount.TryAdd(uniqueTiles, 0);
    }
    _seedData.at(uniqueTiles).push_back(seedData);
    ++SeedDataItemsCount.at(uniqueTiles);
    _lastUniqueTiles = uniqueTiles;
}

void LevelSeedData::UpdateSeedDataItemsCount()
{
    // Starting from an empty map drops counts whose number of kinds no longer has a list.
    SeedDataItemsCount = {};
    for (const auto& [kinds, seeds] : _seedData)
        SeedDataItemsCount.Set(kinds, static_cast<int>(seeds.size()));
}

// With 8 default kinds, an adjustment of up to 2 and constraint 0, the order is 8, 9, 7, 10, 6.
// With constraint 1 it is 9, then 10: a positive constraint is the least number of kinds to add,
// and it rules out going below the default. A negative maximum searches nothing and gives an empty
// result.
std::optional<SeedInformation> LevelSeedData::GetSeedBasedOnPercentage(std::pair<int, int> clearanceRangePerc,
                                                                       int targetClearanceOnLoss,
                                                                       int maxUniqueTilesAdjust,
                                                                       int uniqueTilesConstraint) const
{
    // Numbers of kinds that were never tried are passed over, so gaps in the record do not end the
    // search.
    const auto firstFit = [&](int kinds) -> std::optional<SeedInformation> {
        const auto* seeds = _seedData.Find(kinds);
        if (seeds == nullptr)
            return std::nullopt;
        for (const SeedData& seed : *seeds)
        {
            if (seed.FulfillsTargetCriteria(clearanceRangePerc, targetClearanceOnLoss))
                return SeedInformation(kinds, seed.Seed);
        }
        return std::nullopt;
    };

    // A negative constraint admits nothing: only 0 (any way) and a positive minimum upwards have a meaning.
    for (int offset = 0; offset <= maxUniqueTilesAdjust; ++offset)
    {
        if (uniqueTilesConstraint == 0 || (uniqueTilesConstraint > 0 && offset >= uniqueTilesConstraint))
        {
            if (const auto found = firstFit(defaultUniqueTiles + offset))
                return found;
        }
        // Offset 0 is excluded because the default number was already searched just above.
        if (offset > 0 && uniqueTilesConstraint == 0)
        {
            if (const auto found = firstFit(defaultUniqueTiles - offset))
                return found;
        }
    }
    return std::nullopt;
}

namespace
{

// Looks only at seeds with the level's default number of kinds. The comparison decides the
// direction: less finds the minimum, greater the maximum. A result of 0 can mean a real rate of 0
// or that nothing qualified; only the log tells them apart.
template <class Better>
int BestSuccessRate(const LevelSeedData& data, int minClearancePercentage, Better better)
{
    // Both ways of finding nothing throw inside this block, so each is logged with its own message
    // and ends in the same 0.
    try
    {
        const auto* seeds = data._seedData.Find(data.defaultUniqueTiles);
        if (seeds == nullptr)
            throw KeyNotFoundException(Format("No seeds were tried with {0} kinds.", data.defaultUniqueTiles));
        std::optional<int> best;
        for (const SeedData& seed : *seeds)
        {
            // The first seed that clears enough is taken as it is, and later ones must beat it.
            // With a minimum of 60, a clearance of 60.0 counts and 59.9 does not.
            if (seed.ClearanceOnLosses >= static_cast<float>(minClearancePercentage) &&
                (!best || better(seed.SuccessRate, *best)))
                best = seed.SuccessRate;
        }
        if (!best)
            throw InvalidOperationException(
                Format("No seed clears {0} % of the board on losses.", minClearancePercentage));
        return *best;
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
        return 0;
    }
}

SeedData SeedFromJson(const Json& json)
{
    return {
        .Seed = json["Seed"].AsInt(),
        .SuccessRate = json["SuccessRate"].AsInt(),
        .ClearanceOnLosses = json["ClearanceOnLosses"].AsFloat(),
        .TilesLeftOnLosses = json["TilesLeftOnLosses"].AsFloat(),
        .ClearanceTotal = json["ClearanceTotal"].AsFloat(),
        .TilesLeftTotal = json["TilesLeftTotal"].AsFloat(),
        .uniquePaths = json["uniquePaths"].AsInt(),
        .repeatedPaths = json["repeatedPaths"].AsInt(),
        .mostRepeatedPath = json["mostRepeatedPath"].AsInt(),
    };
}

}

int LevelSeedData::GetMinSuccessRate(int minClearancePercentage) const
{
    return BestSuccessRate(*this, minClearancePercentage, std::less());
}

int LevelSeedData::GetMaxSuccessRate(int minClearancePercentage) const
{
    return BestSuccessRate(*this, minClearancePercentage, std::greater());
}

// Two kinds of absence stay distinct: groups that were never parsed become a null in place of the
// array, while an empty group becomes a null inside it.
Json LevelSeedData::ToJson() const
{
    Json groupList = nullptr;
    if (groups)
    {
        groupList = Json::Array();
        for (const auto& group : *groups)
            groupList.Add(group ? Json(*group) : Json(nullptr));
    }
    Json seeds = Json::Object();
    for (const auto& [kinds, list] : _seedData)
    {
        Json items = Json::Array();
        for (const SeedData& seed : list)
        {
            items.Add(Json::Object({
                {"Seed", seed.Seed},
                {"SuccessRate", seed.SuccessRate},
                {"ClearanceOnLosses", seed.ClearanceOnLosses},
                {"TilesLeftOnLosses", seed.TilesLeftOnLosses},
                {"ClearanceTotal", seed.ClearanceTotal},
                {"TilesLeftTotal", seed.TilesLeftTotal},
                {"uniquePaths", seed.uniquePaths},
                {"repeatedPaths", seed.repeatedPaths},
                {"mostRepeatedPath", seed.mostRepeatedPath},
            }));
        }
        // Member names in JSON are text, so the number of kinds is written as such; FromJson
        // parses it back.
        seeds.Set(ToText(kinds), std::move(items));
    }
    return Json::Object({
        {"displayLevelIndex", displayLevelIndex},
        {"defaultUniqueTiles", defaultUniqueTiles},
        {"currentBaseSeed", currentBaseSeed},
        {"groups", std::move(groupList)},
        {"seedData", std::move(seeds)},
    });
}

LevelSeedData LevelSeedData::FromJson(const Json& json)
{
    LevelSeedData data(json["defaultUniqueTiles"].AsInt(), json["displayLevelIndex"].AsInt(),
                       json["currentBaseSeed"].AsInt());
    if (!json["groups"].IsNull())
    {
        // Created before the loop, so that an empty array comes back as an empty list and not as
        // absent groups.
        data.groups.emplace();
        for (const Json& group : json["groups"].Items())
            data.groups->push_back(group.IsNull() ? std::nullopt : std::optional(group.AsString()));
    }
    for (const auto& [kinds, list] : json["seedData"].Members())
    {
        // A name such as "abc" rejects the whole record instead of losing its seeds unnoticed.
        const auto count = TryParse<int>(kinds);
        if (!count)
            throw JsonException("expected a number of kinds", "seedData." + kinds);
        // A number of kinds with an empty list adds no entry, as entries come into being with
        // their first seed.
        for (const Json& seed : list.Items())
            data.AddSeed(*count, SeedFromJson(seed));
    }
    data.UpdateSeedDataItemsCount();
    return data;
}

}
