/*
 * Searches one layer by filtering its tile records on flags, kind and type. Most queries collect a
 * list through InBoard and then narrow it to the first tile, a random one or a limited number.
 * Results are the shared records themselves, so a flag changed through a result also changes for
 * the layer and for its clones. The searches that set tiles in the bottom bar change those flags;
 * the others only read.
 */
#include "tile_match/board/layer_data.h"

#include "foundation/logging/debug.h"
#include "foundation/utilities/list_extensions.h"
#include "tile_match/board/parallel_lists.h"
#include "tile_match/level_data/constants.h"

namespace Tumbletile
{

namespace
{

// The board flag is tested here, so the predicates passed in need not repeat it.
template <class Matches>
TileDataList InBoard(const LayerData& layer, Matches matches)
{
    TileDataList tiles;
    for (const auto& [id, tile] : layer.tilesInLayer)
    {
        if (tile->isInBoard && matches(*tile))
            tiles.push_back(tile);
    }
    return tiles;
}

bool IsCollectable(const TileData& tile)
{
    return tile.sharedId >= Constants::FirstCollectableSharedId;
}

bool IsAmong(const TileData& tile, const std::vector<int>& kinds)
{
    return std::ranges::find(kinds, tile.sharedId) != kinds.end();
}

TileDataList OfKind(const LayerData& layer, int kind, bool ignoreQuestionMark)
{
    return InBoard(layer, [&](const TileData& tile) {
        return tile.sharedId == kind && !(ignoreQuestionMark && tile.tileType == TileType::Question);
    });
}

TileDataList QuestionTilesOfKind(const LayerData& layer, int kind)
{
    return InBoard(layer,
                   [&](const TileData& tile) { return tile.sharedId == kind && tile.tileType == TileType::Question; });
}

std::shared_ptr<TileData> First(const TileDataList& tiles)
{
    return tiles.empty() ? nullptr : tiles.front();
}

std::shared_ptr<TileData> FirstOrRandom(const TileDataList& tiles, bool first)
{
    return first ? First(tiles) : RandomElement(tiles);
}

// The list is taken by value, so cutting it leaves the caller's list alone. The count is clamped:
// asking for 3 of 2 tiles gives 2, and a negative count gives none. Marking comes after the cut,
// so only the tiles handed out are changed.
TileDataList Take(TileDataList tiles, int count, bool setInBottomBar)
{
    tiles.resize(std::clamp(count, 0, static_cast<int>(tiles.size())));
    if (setInBottomBar)
        std::ranges::for_each(tiles, &TileData::SetTileInBottomBar);
    return tiles;
}

// Does not use InBoard, because tiles waiting in the bar count too. With two targets on the board,
// one in the bar and one gone from both, the answer for targets is 3.
int CountInPlay(const LayerData& layer, bool targets)
{
    const auto counts = [&](const auto& tile) {
        return (tile->isInBoard || tile->isInBottomBar) && tile->isTarget == targets;
    };
    return static_cast<int>(std::ranges::count_if(layer.tilesInLayer.Values(), counts));
}

}

int LayerData::TilesInBoardCount() const
{
    return static_cast<int>(GetTilesInBoard().size());
}

int LayerData::RemainingTargetTilesAmount() const
{
    return CountInPlay(*this, true);
}

int LayerData::RemainingNonTargetTilesAmount() const
{
    return CountInPlay(*this, false);
}

std::shared_ptr<TileData> LayerData::GetTileData(int id) const
{
    // An unknown id is logged rather than thrown, so callers must be ready for null.
    if (const auto* tile = tilesInLayer.Find(id))
        return *tile;
    Debug::LogException(KeyNotFoundException(Format("Layer {0} has no tile {1}.", layerId, id)));
    return nullptr;
}

TileDataList LayerData::GetTilesInBoard() const
{
    return InBoard(*this, [](const TileData&) { return true; });
}

TileDataList LayerData::JokerTilesInBoard() const
{
    return InBoard(*this, [](const TileData& tile) { return tile.tileType == TileType::Joker; });
}

TileDataList LayerData::GetTargetTilesInBoard(const std::vector<int>& ignoreIds) const
{
    return InBoard(*this, [&](const TileData& tile) { return tile.isTarget && !IsAmong(tile, ignoreIds); });
}

TileDataList LayerData::GetNonTargetTilesInBoard(const std::vector<int>& ignoreIds) const
{
    return InBoard(*this, [&](const TileData& tile) {
        return !tile.isTarget && !IsCollectable(tile) && !IsAmong(tile, ignoreIds);
    });
}

std::shared_ptr<TileData> LayerData::GetRandomTargetTile(FetchTilesType fetchTilesType) const
{
    // A tutorial gets the same tile for the same board, which a random draw would not ensure.
    return FirstOrRandom(GetTargetTilesInBoard(), fetchTilesType == FetchTilesType::Tutorial);
}

std::shared_ptr<TileData> LayerData::GetRandomNonTargetTile(bool getFirstTile, const std::vector<int>& ignoreIds) const
{
    const TileDataList others = GetNonTargetTilesInBoard(ignoreIds);
    // Targets are a fallback for when no other tile qualifies. The ignored kinds apply to them as
    // well, so the fallback can also be empty.
    return FirstOrRandom(others.empty() ? GetTargetTilesInBoard(ignoreIds) : others, getFirstTile);
}

std::shared_ptr<TileData> LayerData::GetRandomTile(bool getFirstTile) const
{
    return FirstOrRandom(GetTilesInBoard(), getFirstTile);
}

std::shared_ptr<TileData> LayerData::GetRandomNormaTileInBoard() const
{
    return RandomElement(InBoard(*this, [](const TileData& tile) { return tile.tileType == TileType::Normal; }));
}

std::shared_ptr<TileData> LayerData::GetRandomTileWithIdInBoard(int id) const
{
    // Question tiles of the kind are accepted here too.
    return First(OfKind(*this, id, false));
}

std::shared_ptr<TileData> LayerData::GetNonQuestionMarkTileWithIdInBoard(int id) const
{
    return First(OfKind(*this, id, true));
}

std::shared_ptr<TileData> LayerData::GetQuestionMarkTileWithId(int id) const
{
    return First(QuestionTilesOfKind(*this, id));
}

TileDataList LayerData::GetNoOfTilesWithIdAndSetInBottomBar(int tileId, int noOfTiles)
{
    // Question tiles are passed over, and the tiles returned are already marked as being in the
    // bar.
    return GetTilesWithId(tileId, noOfTiles, true, true);
}

TileDataList LayerData::GetNoOfQuestionMarkTilesInBoardWithIdAndSetInBottomBar(int tileId, int noOfTiles)
{
    return Take(QuestionTilesOfKind(*this, tileId), noOfTiles, true);
}

TileDataList LayerData::GetTilesWithId(int tileId, int noOfTiles, bool setInBottomBar, bool ignoreQuestionMark)
{
    return Take(OfKind(*this, tileId, ignoreQuestionMark), noOfTiles, setInBottomBar);
}

// The winner is the kind whose third tile comes first, not the kind that starts first. For kinds
// 5, 7, 5, 7, 7, 5 the fifth tile completes the 7s, and they are returned.
TileDataList LayerData::GetTripletTileDataInBoard(bool bringTargets) const
{
    OrderedMap<int, TileDataList> tilesByKind;
    for (const auto& tile : GetTilesInBoard())
    {
        if (tile->isTarget != bringTargets || IsCollectable(*tile))
            continue;
        // A reference into the map, so the tile added next is still there when a later one of its
        // kind arrives.
        TileDataList& alike = tilesByKind[tile->sharedId];
        alike.push_back(tile);
        if (std::ssize(alike) == Constants::TilesPerMatch)
            return alike;
    }
    return {};
}

std::shared_ptr<TileData> LayerData::GetTileWithMostSameTilesInLayer(bool includeQuestionMarks,
                                                                     bool includeTargets) const
{
    OrderedMap<int, TileDataList> tilesByKind;
    for (const auto& tile : GetTilesInBoard())
    {
        // The filters decide only which tile may open a kind; once it is open, every later tile of
        // that kind counts. Without question marks, a question, a normal and a question tile of
        // one kind count as 2, since the first comes too early. The front tile of each list has
        // therefore passed the filters.
        const bool mayStartKind =
            (includeQuestionMarks || tile->tileType != TileType::Question) && (includeTargets || !tile->isTarget);
        if (mayStartKind || tilesByKind.contains(tile->sharedId))
            tilesByKind[tile->sharedId].push_back(tile);
    }
    // The blank record is not part of the layer, and it spares the caller a null.
    if (tilesByKind.empty())
        return std::make_shared<TileData>();
    // On a tie the kind that was opened first wins.
    return std::ranges::max(tilesByKind.Values(), {}, std::ranges::size).front();
}

void LayerData::Fields(JsonFields& field)
{
    field("layerId", layerId);
    field("positionInBoard", positionInBoard);
    ParallelListsField(field, "tileUniqueIDs", "tileDatas", tilesInLayer);
}

LayerDataMap CloneLayers(const LayerDataMap& layers)
{
    LayerDataMap clones;
    // Copying a layer copies its map of pointers. Adding a tile to a clone leaves the source
    // alone, but changing a tile's flags shows in both.
    for (const auto& [id, layer] : layers)
        clones.Add(id, std::make_shared<LayerData>(*layer));
    return clones;
}

}
