#pragma once

#include <string_view>

namespace Tumbletile
{

/// The numbers and names that all parts of the tile game share.
namespace Constants
{

inline constexpr std::string_view NONE_ID = "none";

inline constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 6.1f;
inline constexpr float DEFAULT_ORTHOGRAPHIC_SIZE_2D = 3.330914f;

inline constexpr std::string_view SORTING_DEFAULT = "Default";
inline constexpr std::string_view SORTING_BOTTOM_BAR = "BottomBar";
inline constexpr std::string_view SORTING_HIGHLIGHT = "Highlight";

/// How much higher each layer of the layered board is drawn than the one below it.
inline constexpr float LAYER_OFFSET_Y = 0.095f;

inline constexpr int JOKER_SHARED_ID = 6666;
inline constexpr int QUESTION_MARK_SHARED_ID = 9999;

/// The pile numbers its collectable tiles from here on.
inline constexpr int FirstCollectableSharedId = 9999;

inline constexpr int TilesPerMatch = 3;

/// How many goal kinds the top HUD has room for.
inline constexpr int MaxGoalKinds = 6;

}

}
