#pragma once

#include "runtime/ordered_map.h"
#include "tile_match/board/fetch_tiles_type.h"
#include "tile_match/board/tile_data.h"

namespace Tumbletile
{

/// The tiles of one layer of the running level; the pile is a single layer. A tile that leaves the board stays here and
/// only changes its flags. Searches go through the tiles in the order they were added, and give null or an empty list
/// when they find nothing. A copy shares the tile records.
struct LayerData
{
    int layerId = 0;
    SerializedVector3 positionInBoard = {};
    /// By unique id.
    OrderedMap<int, std::shared_ptr<TileData>> tilesInLayer = {};

    int Size() const { return static_cast<int>(tilesInLayer.size()); }
    int TilesInBoardCount() const;
    int RemainingTargetTilesAmount() const;
    int RemainingNonTargetTilesAmount() const;

    /// Logs an id that the layer lacks.
    std::shared_ptr<TileData> GetTileData(int id) const;

    TileDataList GetTilesInBoard() const;
    TileDataList JokerTilesInBoard() const;
    /// `ignoreIds` are kinds to skip.
    TileDataList GetTargetTilesInBoard(const std::vector<int>& ignoreIds = {}) const;
    /// Without the collectable tiles.
    TileDataList GetNonTargetTilesInBoard(const std::vector<int>& ignoreIds = {}) const;

    /// For a tutorial it is always the first.
    std::shared_ptr<TileData> GetRandomTargetTile(FetchTilesType fetchTilesType) const;
    /// A target when there is nothing else.
    std::shared_ptr<TileData> GetRandomNonTargetTile(bool getFirstTile, const std::vector<int>& ignoreIds = {}) const;
    std::shared_ptr<TileData> GetRandomTile(bool getFirstTile) const;
    std::shared_ptr<TileData> GetRandomNormaTileInBoard() const;

    /// These three give the first tile of a kind.
    std::shared_ptr<TileData> GetRandomTileWithIdInBoard(int id) const;
    std::shared_ptr<TileData> GetNonQuestionMarkTileWithIdInBoard(int id) const;
    std::shared_ptr<TileData> GetQuestionMarkTileWithId(int id) const;

    /// These three give at most `noOfTiles` tiles of a kind.
    TileDataList GetNoOfTilesWithIdAndSetInBottomBar(int tileId, int noOfTiles);
    TileDataList GetNoOfQuestionMarkTilesInBoardWithIdAndSetInBottomBar(int tileId, int noOfTiles);
    TileDataList GetTilesWithId(int tileId, int noOfTiles, bool setInBottomBar, bool ignoreQuestionMark);

    /// Three tiles of the kind that first reaches three, among the targets or among the others.
    TileDataList GetTripletTileDataInBoard(bool bringTargets) const;
    /// A tile of the most frequent kind, or a blank record.
    std::shared_ptr<TileData> GetTileWithMostSameTilesInLayer(bool includeQuestionMarks, bool includeTargets) const;

    void Fields(JsonFields& field);
};

/// From the bottom layer to the top one.
using LayerDataList = std::vector<std::shared_ptr<LayerData>>;
using LayerDataMap = OrderedMap<int, std::shared_ptr<LayerData>>;

/// New layer records that share the tile records of the given ones.
LayerDataMap CloneLayers(const LayerDataMap& layers);

}
