/*
 * Turns a buffer into a printable hash, and shuffles tiles by dealing their own world positions
 * out again.
 */
#include "tile_match/board/board_utilities.h"

#include "engine/scene/scene_object.h"
#include "runtime/hash.h"
#include "runtime/random.h"
#include "runtime/strings.h"
#include "tile_match/board/tile_view_interface.h"

namespace Tumbletile
{

std::string ByteArrayExtensions::CreateHash(std::string_view buffer)
{
    return Strings::ToUpper(Hash::ToHex(Hash::Sha1(buffer)));
}

void TileViewExtensions::ShufflePositions(std::span<const Ref<ITileView>> tiles)
{
    // Every position is copied before any tile moves; otherwise a place could be lost or given out
    // twice.
    std::vector<Vector3> positions;
    for (const auto& tile : tiles)
        positions.push_back(tile->Owner()->Position());
    Random::Shuffle(positions);
    for (std::size_t index = 0; index < tiles.size(); ++index)
        tiles[index]->Owner()->SetPosition(positions[index]);
}

}
