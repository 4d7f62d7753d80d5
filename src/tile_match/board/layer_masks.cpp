/*
 * Translates the game's scene layers, given as enum values or names, into engine numbers and bit
 * masks.
 */
#include "tile_match/board/layer_masks.h"

#include "engine/scene/scene_object.h"

namespace Tumbletile
{

namespace
{
constexpr int NoLayer = -1;
constexpr int InGameTileLayer = 8;
constexpr int BottomBarLayer = 9;
}

int LayerMasks::GetLayerIndex(SceneObjectLayer layer)
{
    switch (layer)
    {
    case SceneObjectLayer::Default:
        return Layers::Default;
    case SceneObjectLayer::InGameTile:
        return InGameTileLayer;
    case SceneObjectLayer::BottomBar:
        return BottomBarLayer;
    }
    return NoLayer;
}

int LayerMasks::GetLayerIndex(std::string_view layerName)
{
    // Checked by hand because the enum has no such entry.
    if (layerName == "UI")
        return Layers::UI;
    const auto layer = TryParseEnum<SceneObjectLayer>(layerName);
    return layer ? GetLayerIndex(*layer) : NoLayer;
}

int LayerMasks::GetLayerMask(SceneObjectLayer layer)
{
    const int index = GetLayerIndex(layer);
    // The bar's layer 9 gives 1 << 9 = 512. Shifting by -1 would be undefined, so that case is
    // caught first.
    return index == NoLayer ? 0 : 1 << index;
}

}
