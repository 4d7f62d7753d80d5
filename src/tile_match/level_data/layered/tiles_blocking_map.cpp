/*
 * Compares two blocking maps by tile and by blockers, where a repeated blocker must occur equally
 * often in both.
 */
#include "tile_match/level_data/layered/tiles_blocking_map.h"

#include <algorithm>

namespace Tumbletile
{

bool TilesBlockingMap::operator==(const TilesBlockingMap& other) const
{
    // The blockers' own comparison leaves out `contactFlags`, so they are added here.
    const auto isSame = [](const BlockerTile& a, const BlockerTile& b) {
        return a == b && a.contactFlags == b.contactFlags;
    };
    return tileUniqueId == other.tileUniqueId &&
           std::ranges::is_permutation(tilesBlockingThisTile, other.tilesBlockingThisTile, isSame);
}

}
