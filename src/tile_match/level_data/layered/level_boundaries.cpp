/*
 * Joins the four extreme positions in a fixed order; changing that order would change the hash
 * text of levels.
 */
#include "tile_match/level_data/layered/level_boundaries.h"

namespace Tumbletile
{

std::array<SerializedVector2, 4> LevelBoundaries::ToArray() const
{
    return {leftMostTilePos, rightMostTilePos, topMostTilePos, bottomMostTilePos};
}

std::string LevelBoundaries::GetHashString() const
{
    std::string text;
    for (const SerializedVector2& position : ToArray())
        text += position.ToString();
    return text;
}

}
