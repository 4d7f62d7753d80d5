#pragma once

#include "tile_match/level_data/layered/tiles_blocking_map.h"

#include "runtime/ref.h"

#include <vector>

namespace Tumbletile::Tester
{

class TesterTileView;

/// The plays of one attempt, in order, as one solver records them for a replay file.
using SolvedLevelPlay = std::vector<int>;

/// One edge of the covering graph: the tile at its other end, by unique id, and where the two touch. Each edge is
/// kept twice, by the covered tile and by the one that covers it.
struct Blocker
{
    int tile = 0;
    /// The grid cells that the two tiles share.
    int contacts = 1;
    /// The corners of the covered tile that the covering one lies on.
    TileContacts contactFlags = TileContacts::NONE;
};

/// One tile of the solver's board. The board's tile array owns it; the tiles it touches are named by unique id.
class TesterTile
{
public:
    static constexpr int AllCorners = 15;

    int uniqueId = 0;
    /// The kind: tiles of one kind match in the bar.
    int sharedId = 0;
    /// The tiles that still lie on this one, in blueprint order.
    std::vector<Blocker> blockedBy;
    /// The tiles that this one lies on; emptied when it is played.
    std::vector<Blocker> blocking;
    /// Shown by the tester's board, marked when the tile is played. The solver's boards have none.
    Ref<TesterTileView> view;

    /// Nothing lies on it, or some corner is still bare.
    bool IsVisibleFromTop() const;
    bool HasSingleBlocker() const { return blockedBy.size() < 2; }
    bool IsVisibleFromTopAndHasSingleBlocker() const { return IsVisibleFromTop() && HasSingleBlocker(); }

    /// Drops the first edge to that tile. True when nothing lies on this one any more.
    bool CheckAvailability(int uniqueID);
};

}
