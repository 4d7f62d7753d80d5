#pragma once

#include "tile_match/level_data/serialized_vectors.h"

namespace Tumbletile
{

/// One layer of a layered level: a grid of cells, some of which hold a tile.
struct Layer
{
    SerializedVector3 position = {};
    /// Row by row from the top: 1 where a tile stands, else 0.
    std::vector<int> layout = {};
    /// Cells in a row, and rows.
    SerializedVector2 layerSize = {};

    int TotalTilesInLayer() const;
    std::string GetLayoutString() const;
    std::string GetHashString() const;
    static bool IsDifferent(const Layer& a, const Layer& b);

    void Fields(JsonFields& field);
};

}
