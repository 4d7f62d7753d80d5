/*
 * Answers from its remaining covers whether a tile shows and whether it is free.
 */
#include "tools/solver/tester_tile.h"

#include <algorithm>

namespace Tumbletile::Tester
{

bool TesterTile::IsVisibleFromTop() const
{
    int covered = 0;
    // Corners add up across covers: flags 3 and 12 together give 15, hiding the tile.
    for (const Blocker& blocker : blockedBy)
        covered |= static_cast<int>(blocker.contactFlags);
    return blockedBy.empty() || covered != AllCorners;
}

bool TesterTile::CheckAvailability(int uniqueID)
{
    const auto edge = std::ranges::find(blockedBy, uniqueID, &Blocker::tile);
    if (edge != blockedBy.end())
        blockedBy.erase(edge);
    return blockedBy.empty();
}

}
