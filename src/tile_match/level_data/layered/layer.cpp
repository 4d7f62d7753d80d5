/*
 * Counts a layer's tiles and turns the layer into text, by which layers are compared and levels
 * are hashed.
 */
#include "tile_match/level_data/layered/layer.h"

namespace Tumbletile
{

int Layer::TotalTilesInLayer() const
{
    return static_cast<int>(std::ranges::count(layout, 1));
}

std::string Layer::GetLayoutString() const
{
    return Join("", layout);
}

std::string Layer::GetHashString() const
{
    // Positions enter with two decimals only, so a smaller shift may go unnoticed.
    return Format("({0:F2}, {1:F2}, {2:F2})", position.x, position.y, position.z) + layerSize.ToString() +
           GetLayoutString();
}

bool Layer::IsDifferent(const Layer& a, const Layer& b)
{
    return a.GetHashString() != b.GetHashString();
}

void Layer::Fields(JsonFields& field)
{
    field("position", position);
    field("layout", layout);
    field("layerSize", layerSize);
}

}
