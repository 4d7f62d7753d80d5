#pragma once

#include "runtime/ref.h"
#include "tile_match/level_data/layered/tile_settings.h"

#include <optional>
#include <vector>

namespace Tumbletile
{
class TileScriptable;
class TilesScriptablesDatabase;
struct DatabaseLevel;
struct Level;
}

namespace Tumbletile::LevelDatabase
{

/// Chooses the tile kinds of a layered level for the level tools: a random set when a level has none, or its own
/// choice brought to its number of kinds, keeping the kinds that its targets need. Kinds come from the game's tile
/// database; without one, nothing can be drawn.
namespace LevelTilesManager
{

inline constexpr int MIN_TILES_COUNT = 2;
/// A selection of this many counts as every kind, that is as none.
inline constexpr int MAX_TILES_COUNT = 60;

using Tiles = std::vector<Ref<TileScriptable>>;

/// Distinct kinds at random; two for a count of 0. None without the tile database.
std::optional<Tiles> GetTilesToUse(int uniqueTiles);
std::vector<int> ConvertScriptablesToIDs(const Tiles& tiles);
/// Throws for an id that the database lacks; with `isSandbox` the special kinds are unknown.
std::optional<Tiles> ConvertIDsToScriptable(const std::vector<int>& tiles, bool isSandbox);
Ref<TileScriptable> ConvertIdToScriptable(int tileId, bool isSandbox);

/// Brings `tileSelection` to exactly `uniqueTilesCount` entries, in place: it takes first from the end of the original
/// selection, then from the end of the other candidates, skipping kinds it holds. Throws when both run out first.
void CheckAndAdjustForUniqueTiles(std::vector<int>& tileSelection, std::vector<int>& tilesOutOfOriginalSelection,
                                  std::vector<int>& originalTileSelection, int uniqueTilesCount);

/// Throw where kinds must be drawn and there is no tile database.
TileSettings CreateTileSettings(const DatabaseLevel& databaseLevel);
TileSettings CreateTileSettings(const Level& level);
TileSettings CreateTileSettings(int uniqueTilesCount, const std::optional<std::vector<int>>& selectedTiles,
                                const std::vector<TargetTile>& targetTiles,
                                const std::vector<TargetTile>& nonTargetTiles);

}

}
