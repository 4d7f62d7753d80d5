#pragma once

#include "metagame/level/level_runtime_information.h"
#include "tile_match/level_data/layered/layer.h"
#include "tile_match/level_data/layered/level_boundaries.h"
#include "tile_match/level_data/layered/level_seed_distribution.h"
#include "tile_match/level_data/layered/tile_settings.h"
#include "tile_match/level_data/level_interface.h"

namespace Tumbletile
{

struct DatabaseLevelMap;

/// A level of the layered board, on which tiles stand in stacked grids.
struct Level : ILevel
{
    static constexpr int DefaultTimeAvailable = 300;

    int globalLevelIndex = 0;
    std::string levelID;
    std::string levelName;
    TileSettings tileSettings;
    std::optional<TileSettings> tileSettingsAdjustedByCategorization;
    std::vector<int> rigidTiles;
    LevelBoundaries boundaries;
    /// The bottom one first.
    std::vector<Layer> layers;
    LevelSeedDistribution seedDistribution;
    int timeAvailable = DefaultTimeAvailable;
    int tier = -1;
    /// The attempts after which the fallback seed is used.
    int tries = 0;
    LevelBadge badge = LevelBadge::NONE;

    const std::string& LevelName() const override { return levelName; }
    int Tier(int maximumTier) const override;
    int GlobalLevelIndex() const override { return globalLevelIndex; }
    int GetHashCode() const override;

    int TotalSelectedTiles() const;
    /// What one unbroken chain of all its triples scores.
    int MaximumScore() const;
    const TileSettings& GetTileSettingsForLevel() const;

    std::string GetHashString() const;
    /// Identifies the level across tools.
    std::string GetSHA256HashCode() const;

    /// The board of `original` with the tiles and the time of a journey's row.
    static Level CreateLevelFromMap(const Level& original, const DatabaseLevelMap& levelMap);

    void Fields(JsonFields& field);
};

}
