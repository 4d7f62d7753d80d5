#pragma once

#include "tile_match/level_data/serialized_vectors.h"

#include <array>

namespace Tumbletile
{

/// The outermost tile positions of a layered level. Any real position extends the ones it starts with.
struct LevelBoundaries
{
    SerializedVector2 leftMostTilePos = {100, 0};
    SerializedVector2 rightMostTilePos = {-100, 0};
    SerializedVector2 topMostTilePos = {0, -100};
    SerializedVector2 bottomMostTilePos = {0, 100};

    std::array<SerializedVector2, 4> ToArray() const;
    std::string GetHashString() const;

    /// For JSON, and for the level tools' byte form.
    void Fields(auto& field)
    {
        field("leftMostTilePos", leftMostTilePos);
        field("rightMostTilePos", rightMostTilePos);
        field("topMostTilePos", topMostTilePos);
        field("bottomMostTilePos", bottomMostTilePos);
    }
};

}
