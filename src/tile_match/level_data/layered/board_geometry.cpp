/*
 * Works out which tiles of a stacked level cover which others, by comparing the centres of their
 * quarters on one whole-number grid. The drawing offsets come off first, then each layer becomes
 * rows of cells, then four points per tile, and lastly each lower layer's points are looked up
 * among those of every layer above it. Tile ids run on from layer to layer, so the layers must
 * stay in bottom-to-top order through all the steps.
 */
#include "tile_match/level_data/layered/board_geometry.h"

#include "engine/math/scalar.h"
#include "runtime/rounding.h"
#include "tile_match/level_data/constants.h"

#include <map>

namespace Tumbletile
{

namespace LevelScriptableExtensions
{

namespace
{

// Four units to a tile put the quarter centres on whole numbers, one unit from the tile's centre,
// and make a half-tile shift a step of 2.
constexpr int TileSpan = 4;
constexpr int HalfTileSpan = TileSpan / 2;
/// In world units.
constexpr float TileHeight = 0.6f;

using TileAtPlace = std::map<std::pair<int, int>, int>;

LayerGrid GridOf(const Layer& layer)
{
    // 64-bit counts keep the product from overflowing. Negative sizes count as 0 and give an empty
    // grid, and cells beyond rows x columns are ignored.
    const std::int64_t rows = std::max(0, TruncateToInt(layer.layerSize.y));
    const std::int64_t columns = std::max(0, TruncateToInt(layer.layerSize.x));
    if (rows * columns > std::ssize(layer.layout))
        throw IndexOutOfRangeException(
            Format("A layer of {0} x {1} has {2} cells.", columns, rows, layer.layout.size()));

    LayerGrid grid;
    for (std::int64_t first = 0; first < rows * columns; first += columns)
        grid.emplace_back(layer.layout.begin() + first, layer.layout.begin() + first + columns);
    return grid;
}

LayerPoints PointsOf(const LayerGrid& grid, float layerY, int& nextTileId)
{
    const int rows = static_cast<int>(grid.size());
    // A height of 0.3, half a tile, becomes 2 units. Rounding absorbs small float errors, which
    // would otherwise keep points from matching exactly.
    const int yBase = Math::RoundToInt(layerY / TileHeight * TileSpan);
    LayerPoints points;
    for (int row = 0; row < rows; ++row)
    {
        const int columns = static_cast<int>(grid[row].size());
        for (int column = 0; column < columns; ++column)
        {
            if (grid[row][column] == 0)
                continue;
            // Centring by the layer's own width lines up layers of different sizes: a single
            // column stands at x = -2, two columns at -4 and 0, so the single tile covers half of
            // each.
            const int x = TileSpan * column - HalfTileSpan * columns;
            const int y = yBase - TileSpan * row + HalfTileSpan * rows;
            const int tileId = nextTileId++;
            points.push_back({{x - 1, y + 1}, TileContacts::TOP_LEFT, tileId});
            points.push_back({{x + 1, y + 1}, TileContacts::TOP_RIGHT, tileId});
            points.push_back({{x - 1, y - 1}, TileContacts::BOTTOM_LEFT, tileId});
            points.push_back({{x + 1, y - 1}, TileContacts::BOTTOM_RIGHT, tileId});
        }
    }
    return points;
}

TileAtPlace IndexByPlace(const LayerPoints& points)
{
    TileAtPlace tiles;
    for (const QuarterPoint& point : points)
        tiles[{point.place.x, point.place.y}] = point.tileId;
    return tiles;
}

void AddContact(std::vector<BlockerTile>& blockers, int blockerId, TileContacts quarter, bool calculateContacts)
{
    // A blocker is listed once however many quarters it covers. The flags name the covered
    // quarters of the lower tile, not those of the blocker.
    auto blocker = std::ranges::find(blockers, blockerId, &BlockerTile::tileUniqueId);
    if (blocker == blockers.end())
        blocker = blockers.insert(blocker, {.tileUniqueId = blockerId});
    if (calculateContacts)
    {
        ++blocker->contacts;
        blocker->contactFlags = blocker->contactFlags | quarter;
    }
}

void ExtendTo(std::vector<TilesBlockingMap>& maps, int tileCount)
{
    while (std::ssize(maps) < tileCount)
        maps.push_back({.tileUniqueId = static_cast<int>(maps.size())});
}

}

// The level comes by value, so taking the offsets off leaves the caller's layers as they were.
std::vector<TilesBlockingMap> CreateBlockingTilesMap(Level level, bool calculateContacts)
{
    RemoveOffsetsFromLayers(level);
    const auto points = CreateGlobalPositions(Create2DGridsForLayers(level), level);
    auto maps = GetTileUniqueIdWithBlockingTilesMap(points, calculateContacts);
    // The search gives the top layer's tiles no entry, so empty ones are appended to make the
    // result indexable by tile id.
    ExtendTo(maps, level.TotalSelectedTiles());
    return maps;
}

std::vector<Vector3> RemoveOffsetsFromLayers(Level& level)
{
    std::vector<Vector3> positions;
    for (Layer& layer : level.layers)
    {
        if (!positions.empty())
        {
            layer.position.x = 0;
            // The number of positions gathered so far is this layer's index: the third layer loses
            // two offsets, the bottom one none.
            layer.position.y -= static_cast<float>(positions.size()) * Constants::LAYER_OFFSET_Y;
        }
        positions.push_back(layer.position);
    }
    return positions;
}

std::vector<LayerGrid> Create2DGridsForLayers(const Level& level)
{
    std::vector<LayerGrid> grids;
    std::ranges::transform(level.layers, std::back_inserter(grids), GridOf);
    return grids;
}

std::vector<LayerPoints> CreateGlobalPositions(const std::vector<LayerGrid>& layersWith2DGrids, const Level& level)
{
    std::vector<LayerPoints> layers;
    int nextTileId = 0;
    for (std::size_t index = 0; index < layersWith2DGrids.size(); ++index)
        layers.push_back(PointsOf(layersWith2DGrids[index], level.layers.at(index).position.y, nextTileId));
    return layers;
}

std::vector<TilesBlockingMap> GetTileUniqueIdWithBlockingTilesMap(const std::vector<LayerPoints>& layers,
                                                                  bool calculateContacts)
{
    std::vector<TilesBlockingMap> maps;
    for (std::size_t upper = 1; upper < layers.size(); ++upper)
    {
        const TileAtPlace upperTiles = IndexByPlace(layers[upper]);
        for (std::size_t lower = 0; lower < upper; ++lower)
        {
            for (const QuarterPoint& point : layers[lower])
            {
                ExtendTo(maps, point.tileId + 1);
                const auto cover = upperTiles.find({point.place.x, point.place.y});
                if (cover != upperTiles.end())
                    AddContact(maps[point.tileId].tilesBlockingThisTile, cover->second, point.quarter,
                               calculateContacts);
            }
        }
    }
    return maps;
}

Vector2Int GlobalGridSize(const std::vector<Layer>& layers)
{
    float width = 0;
    float height = 0;
    for (const Layer& layer : layers)
    {
        // A layer shifted by k half tiles needs k more rows in a grid that stays centred: 8 rows
        // at a height of 0.6 count as 10, which gives 42 units.
        const int halfTilesOffCentre = std::abs(Math::RoundToInt(layer.position.y / (TileHeight / 2)));
        width = std::max(width, layer.layerSize.x);
        height = std::max(height, layer.layerSize.y + static_cast<float>(halfTilesOffCentre));
    }
    return {TileSpan * TruncateToInt(width) + HalfTileSpan, TileSpan * TruncateToInt(height) + HalfTileSpan};
}

}

}
