#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

enum class TileType
{
    Normal,
    /// Its picture is hidden until it is revealed.
    Question,
    /// Stands in for any kind in the bar.
    Joker,
};
TUMBLETILE_ENUM_NAMES(TileType, Normal, Question, Joker);

enum class TileGroup
{
    Mahjong,
    China,
    Food,
    Flowers,
    Sea,
    Dogs,
    Cats,
    Japan,
    Games,
    Space,
    Sports,
    Farm,
    Special,
    Sweets,
    Birds,
};
TUMBLETILE_ENUM_NAMES(TileGroup, Mahjong, China, Food, Flowers, Sea, Dogs, Cats, Japan, Games, Space, Sports, Farm,
                      Special, Sweets, Birds);

}
