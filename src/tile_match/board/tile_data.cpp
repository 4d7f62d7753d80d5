/*
 * Switches a tile's record between board and bar, keeping the two flags opposite, and names its
 * fields for JSON.
 */
#include "tile_match/board/tile_data.h"

namespace Tumbletile
{

void TileData::SetTileInBoard()
{
    isInBoard = true;
    isInBottomBar = false;
}

void TileData::SetTileInBottomBar()
{
    isInBoard = false;
    isInBottomBar = true;
}

// The unique id and the flags take no part, so moving to the bar does not change the result.
bool TileData::Equals(const TileData& other) const
{
    return sharedId == other.sharedId && layerId == other.layerId && startPositionOnBoard == other.startPositionOnBoard;
}

void TileData::Fields(JsonFields& field)
{
    field("uniqueId", uniqueId);
    field("sharedId", sharedId);
    field("startPositionOnBoard", startPositionOnBoard);
    field("isInBoard", isInBoard);
    field("isInBottomBar", isInBottomBar);
    field("isTarget", isTarget);
    field("layerId", layerId);
    field("tileType", tileType);
}

}
