#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// The scene layers by which picking and drawing tell a tile on the board from one in the bar.
enum class SceneObjectLayer
{
    Default,
    InGameTile,
    BottomBar,
};
TUMBLETILE_ENUM_NAMES(SceneObjectLayer, Default, InGameTile, BottomBar);

/// The engine's numbers for the game's layers.
namespace LayerMasks
{

/// -1 for a layer that does not exist.
int GetLayerIndex(SceneObjectLayer layer);
int GetLayerIndex(std::string_view layerName);

/// 0 for a layer that does not exist.
int GetLayerMask(SceneObjectLayer layer);

}

}
