#pragma once

#include "tile_match/level_data/layered/level.h"
#include "tile_match/level_data/layered/tiles_blocking_map.h"

namespace Tumbletile
{

/// Which tile of a layered level lies on which. Tiles are numbered from 0, layer by layer from the bottom and row by
/// row from the top. Each is a square of 4 x 4 on a grid of whole numbers, and is known by the centres of its quarters.
namespace LevelScriptableExtensions
{

/// Rows of cells.
using LayerGrid = std::vector<std::vector<int>>;

struct QuarterPoint
{
    Vector2Int place;
    TileContacts quarter;
    int tileId;
};
using LayerPoints = std::vector<QuarterPoint>;

/// Entry k is for tile k.
std::vector<TilesBlockingMap> CreateBlockingTilesMap(Level level, bool calculateContacts);

/// Stacks the layers squarely, and gives their new positions.
std::vector<Vector3> RemoveOffsetsFromLayers(Level& level);

/// Throws when a layout is shorter than its size says.
std::vector<LayerGrid> Create2DGridsForLayers(const Level& level);
std::vector<LayerPoints> CreateGlobalPositions(const std::vector<LayerGrid>& layersWith2DGrids, const Level& level);

/// The top layer's tiles are left out.
std::vector<TilesBlockingMap> GetTileUniqueIdWithBlockingTilesMap(
    const std::vector<LayerPoints>& layersWithCellsGlobalPos, bool calculateContacts);

/// Of a grid that holds all the layers.
Vector2Int GlobalGridSize(const std::vector<Layer>& layers);

}

}
