#pragma once

#include "tile_match/level_data/serialized_vectors.h"
#include "tile_match/level_data/tile_type.h"

namespace Tumbletile
{

/// The record of one tile of the running level. Its layer owns it.
struct TileData
{
    int uniqueId = 0;
    /// The kind: tiles with the same one match.
    int sharedId = 0;
    SerializedVector3 startPositionOnBoard = {};
    bool isInBoard = false;
    /// Stays set after the tile has been cleared.
    bool isInBottomBar = false;
    bool isTarget = false;
    int layerId = 0;
    TileType tileType = TileType::Normal;

    void SetTileInBoard();
    void SetTileInBottomBar();
    void RefreshStartPosition(Vector3 position) { startPositionOnBoard = position; }

    /// The same kind at the same place.
    bool Equals(const TileData& other) const;

    void Fields(JsonFields& field);
};

using TileDataList = std::vector<std::shared_ptr<TileData>>;

}
