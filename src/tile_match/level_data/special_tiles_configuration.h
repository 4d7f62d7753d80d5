#pragma once

#include "tile_match/level_data/singleton_data_asset.h"
#include "tile_match/level_data/tile_type.h"

namespace Tumbletile
{

/// From `startingLevel` on, every `levelFrequency`-th level has the special tile; with 0, none has.
struct SpecialTileLevelFrequency
{
    int startingLevel = 0;
    int levelFrequency = 0;

    void Fields(JsonFields& field);
};

/// Which layered levels have one type of special tile, and how many of it.
struct SpecialTileFrequency
{
    float percentageOfTiles = 20;
    int startingLevel = 0;
    std::vector<SpecialTileLevelFrequency> levelFrequency = {};

    bool IsDueAt(int globalLevelIndex) const;
    /// 0 when there are no entries.
    int FirstLevel() const;

    void Fields(JsonFields& field);
};

/// When the layered board deals jokers and question tiles.
class SpecialTilesConfiguration : public DataAssets::SingletonDataAsset<SpecialTilesConfiguration>
{
public:
    static constexpr std::string_view File = "config/tile_match/special_tiles.json";

    SpecialTileFrequency jokerFrequency;
    SpecialTileFrequency questionMarkFrequency;

    const SpecialTileFrequency& FrequencyOf(TileType tileType) const;

    void Fields(JsonFields& field);
};

}
