#pragma once

#include "runtime/ordered_map.h"
#include "tile_match/level_data/layered/tiles_blocking_map.h"

#include <string>
#include <vector>

namespace Tumbletile
{
struct Level;
}

namespace Tumbletile::Tester
{

/// One tile of a blueprint: its unique id, its kind, and the tiles that lie on it.
struct BlueprintTile
{
    int uniqueId = 0;
    int sharedId = 0;
    std::vector<BlockerTile> blockers = {};
};

/// A layered level as the solver sees it: its tiles with their kinds and covers, and its targets. The tester owns one
/// per level under test; only that level's solver changes it while it runs.
struct LevelBlueprint
{
    std::string levelId;
    /// One more than the level's place in the whole progression.
    int levelGlobalIndex = 0;
    std::string levelName;
    /// SHA-256 of the level, in 64 hexadecimal digits: its name in files and rows.
    std::string levelHash;
    int levelTotalTiles = 0;
    int levelUniqueTiles = 0;
    /// How many kinds the solver adds to the level's own number.
    int levelUniqueTilesAdjust = 0;
    int currentBaseSeed = 0;
    /// Kind to count, in the level's order.
    OrderedMap<int, int> objectives;
    OrderedMap<int, int> nonObjectives;
    /// In the order of the blocking map.
    std::vector<BlueprintTile> tilesMap;
    std::vector<TilesBlockingMap> _tileUniqueIdWithTilesBlocking;

    LevelBlueprint() = default;
    /// Throws when a kind is listed twice among the targets, or twice among the other tiles.
    LevelBlueprint(const Level& level, int globalIndex);

    int CurrentUniqueTiles() const { return levelUniqueTiles + levelUniqueTilesAdjust; }
    void AdjustUniqueTiles(int adjustment);
    /// Sets the adjustment itself, not the total.
    void ForceUniqueTiles(int count);
    /// Deals the kinds of the current number of kinds onto the tiles, in the order of the blocking map.
    void AssignSharedIds();
};

}
