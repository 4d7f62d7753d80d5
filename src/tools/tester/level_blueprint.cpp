/*
 * Turns a level into the solver's view of it and deals tile kinds onto that view again whenever
 * their number changes. The constructor copies what it needs and computes the blocking map once.
 * Each later change only moves levelUniqueTilesAdjust and then runs AssignSharedIds, which
 * rebuilds tilesMap, so unique ids and blockers stay the same and only the kinds differ.
 */
#include "tools/tester/level_blueprint.h"

#include "tile_match/level_data/layered/board_geometry.h"
#include "tile_match/level_data/layered/level.h"
#include "tile_match/level_data/layered/tile_dealing.h"

namespace Tumbletile::Tester
{

namespace
{

OrderedMap<int, int> CountsByKind(const std::vector<TargetTile>& tiles, std::string_view list)
{
    OrderedMap<int, int> counts;
    for (const TargetTile& tile : tiles)
    {
        // A second entry for a kind is refused rather than summed, so a count cannot silently
        // change.
        if (!counts.TryAdd(tile.tileAssetId, tile.count))
            throw ArgumentException(Format("The {0} name kind {1} twice.", list, tile.tileAssetId));
    }
    return counts;
}

}

LevelBlueprint::LevelBlueprint(const Level& level, int globalIndex)
    : levelId(level.levelID),
      levelGlobalIndex(globalIndex + 1),
      levelName(level.levelName),
      levelHash(level.GetSHA256HashCode()),
      levelTotalTiles(level.TotalSelectedTiles()),
      levelUniqueTiles(level.tileSettings.uniqueTilesCount),
      currentBaseSeed(level.seedDistribution.baseSeed.seedId),
      objectives(CountsByKind(level.tileSettings.targetTiles, "targets")),
      nonObjectives(CountsByKind(level.tileSettings.nonTargetTiles, "other tiles")),
      _tileUniqueIdWithTilesBlocking(LevelScriptableExtensions::CreateBlockingTilesMap(level, true))
{
    AssignSharedIds();
}

void LevelBlueprint::AdjustUniqueTiles(int adjustment)
{
    levelUniqueTilesAdjust += adjustment;
    AssignSharedIds();
}

// With 8 kinds in the level, a count of 2 gives 10, whatever adjustments came before;
// AdjustUniqueTiles(2) called twice from zero gives 12.
void LevelBlueprint::ForceUniqueTiles(int count)
{
    levelUniqueTilesAdjust = count;
    AssignSharedIds();
}

void LevelBlueprint::AssignSharedIds()
{
    tilesMap.clear();
    const std::vector<int> ids =
        TileDealing::CreateTileIds(objectives, nonObjectives, CurrentUniqueTiles(), levelTotalTiles, {});
    for (std::size_t entry = 0; entry < _tileUniqueIdWithTilesBlocking.size(); ++entry)
    {
        // Ids and map entries pair up by position, so too few ids make at() throw.
        const TilesBlockingMap& map = _tileUniqueIdWithTilesBlocking[entry];
        tilesMap.push_back(
            {.uniqueId = map.tileUniqueId, .sharedId = ids.at(entry), .blockers = map.tilesBlockingThisTile});
    }
}

}
