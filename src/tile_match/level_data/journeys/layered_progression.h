/*
 * Holds shared, read-only levels and offers them by position or, through IProgression, as a list
 * of their base type.
 */
#pragma once

#include "engine/assets/data_asset.h"
#include "tile_match/level_data/layered/level.h"

namespace Tumbletile
{

namespace DataAssets
{

/// Layered levels in the order in which they are played.
class Progression : public DataAsset, public IProgression
{
public:
    std::vector<std::shared_ptr<const Level>> levels;

    // Counts from 0; an index outside the list throws std::out_of_range.
    const Level& GetLevel(int globalLevelIndex) const { return *levels.at(globalLevelIndex); }
    std::vector<std::shared_ptr<const ILevel>> Levels() const override { return {levels.begin(), levels.end()}; }

    void Fields(JsonFields& field) { field("levels", levels); }
};

}

}
