#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Tumbletile
{

/// The margins, in world units, that moving tiles keep inside the play area.
struct PlayAreaPadding
{
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};

/// Where the tiles of a pile lie, and in which order.
namespace PileRules
{

/// Between one tile and the next on top of it.
inline constexpr float DepthStep = 0.01f;

struct Placement
{
    Vector2 position;
    float rotation = 0;
};

Placement RandomPlacement(Rect playArea);

/// The first level is a grid, with a row for each kind.
Placement FirstLevelPlacement(Rect playArea, int row, int column);

Vector3 Constrain(Vector3 position, Rect playArea, PlayAreaPadding padding);

/// The same place within another play area.
Vector3 Carry(Vector3 position, Rect from, Rect to);

/// A z for each tile, later ones lying on top. Each full 100 of assist lifts as many targets as there are into the top
/// fifth, as far as it has room.
std::vector<float> Depths(const std::vector<bool>& isTarget, int assist);

/// The direction, of unit length or none, in which its neighbours push a tile.
Vector2 PushAwayFrom(Vector2 tile, std::span<const Vector2> neighbours);

/// The shuffle's own generator: a 32-bit xorshift.
class ShuffleGenerator
{
public:
    explicit ShuffleGenerator(std::uint32_t seed);

    /// From 0 up to but not including 1.
    float Next();

private:
    void Advance();

    std::uint32_t _state;
};

}
}
