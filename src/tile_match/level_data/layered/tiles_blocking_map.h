#pragma once

#include <vector>

namespace Tumbletile
{

/// The quarters of a tile, as flags.
enum class TileContacts
{
    NONE = 0,
    TOP_LEFT = 1,
    TOP_RIGHT = 2,
    BOTTOM_RIGHT = 4,
    BOTTOM_LEFT = 8,
};

constexpr TileContacts operator|(TileContacts left, TileContacts right)
{
    return static_cast<TileContacts>(static_cast<int>(left) | static_cast<int>(right));
}

/// A tile that lies on another.
struct BlockerTile
{
    int tileUniqueId = 0;
    /// How many quarters it covers, and which; both are filled in only on request.
    int contacts = 0;
    TileContacts contactFlags = TileContacts::NONE;

    bool operator==(const BlockerTile& other) const
    {
        return tileUniqueId == other.tileUniqueId && contacts == other.contacts;
    }
};

/// The tiles that keep one tile of a layered level from being taken.
struct TilesBlockingMap
{
    int tileUniqueId = -1;
    std::vector<BlockerTile> tilesBlockingThisTile = {};

    /// The order of the blockers does not count.
    bool operator==(const TilesBlockingMap& other) const;
};

}
