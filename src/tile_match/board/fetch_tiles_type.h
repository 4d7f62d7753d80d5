/*
 * Tags a tile search with its purpose, and repeats the enumerators to give them names.
 */
#pragma once

#include "runtime/enum_names.h"

namespace Tumbletile
{

/// What tiles are searched for.
enum class FetchTilesType
{
    Magnet,
    Shuffle,
    Lightning,
    Tutorial,
    Revive,
};
TUMBLETILE_ENUM_NAMES(FetchTilesType, Magnet, Shuffle, Lightning, Tutorial, Revive);

}
