/*
 * Works out where tiles lie, how deep they are and which way they are pushed, as plain functions
 * on values that leave scene objects alone. Positions come from a random spot or a fixed grid and
 * can be clamped to the play area or carried over to another. Depths and the random placement draw
 * on the shared random source, while ShuffleGenerator keeps its own state and repeats its sequence
 * for the same seed.
 */
#include "tile_match/pile_2d/pile_rules.h"

#include "runtime/random.h"

#include <algorithm>
#include <bit>

namespace Tumbletile::PileRules
{

namespace
{

/// The first and the third of a line stand either side of the others.
float GridOffset(int place)
{
    constexpr float Spacing = 0.96f;
    if (place == 0)
        return -Spacing;
    return place == 2 ? Spacing : 0;
}

}

Placement RandomPlacement(Rect playArea)
{
    const Vector2 fraction = {Random::Value(), Random::Value()};
    return {playArea.PointAt(fraction), Random::Range(-180.0f, 180.0f)};
}

Placement FirstLevelPlacement(Rect playArea, int row, int column)
{
    // Row 0 is the top one, as its negative offset is subtracted. With the area's centre at y = 1,
    // row 0 and column 2 give (0.96, 1.96). Columns are counted from x = 0.
    return {{GridOffset(column), playArea.Center().y - GridOffset(row)}};
}

Vector3 Constrain(Vector3 position, Rect playArea, PlayAreaPadding padding)
{
    return {Math::Clamp(position.x, playArea.x + padding.left, playArea.XMax() - padding.right),
            Math::Clamp(position.y, playArea.y + padding.bottom, playArea.YMax() - padding.top), position.z};
}

Vector3 Carry(Vector3 position, Rect from, Rect to)
{
    // Keeps the position's share of the area: x = 2.5 in a width from 0 to 10 becomes 5 in one
    // from 0 to 20. The old area must have a size, since it is divided by.
    return {to.PointAt((position.XY() - from.Min()) / from.Size()), position.z};
}

std::vector<float> Depths(const std::vector<bool>& isTarget, int assist)
{
    const int count = static_cast<int>(isTarget.size());
    std::vector<float> depths;
    for (float z = 0; std::ssize(depths) < count; z -= DepthStep)
        depths.push_back(z);
    if (assist == 0)
        return depths;

    // For 10 tiles the boundary is 8, so the last two make up the top fifth. Below 5 tiles it is
    // empty and nothing is lifted.
    const int boundary = count - count / 5;
    const auto targetsFrom = [&](int first) { return std::count(isTarget.begin() + first, isTarget.end(), true); };
    // The division is whole: an assist of 50 or 99 lifts none, and 150 counts as 100. With 3
    // targets, one of them already on top, 100 asks for 3 - 1 = 2 more.
    auto wanted = targetsFrom(0) * (assist / 100) - targetsFrom(boundary);

    int candidate = 0;
    for (int index = count - 1; index >= boundary && wanted > 0; --index)
    {
        if (isTarget[index])
            continue;
        // The search only moves forward, so the lowest targets are lifted first and none is used
        // twice.
        while (candidate < boundary && !isTarget[candidate])
            ++candidate;
        if (candidate == boundary)
            break;
        std::swap(depths[index], depths[candidate++]);
        --wanted;
    }

    std::span<float> topFifth = std::span(depths).subspan(boundary);
    Random().ShuffleItems(topFifth);
    return depths;
}

Vector2 PushAwayFrom(Vector2 tile, std::span<const Vector2> neighbours)
{
    Vector2 push;
    // A nearer neighbour pushes harder: at a distance of 0.25 it counts 0.75, and from 1 on it
    // counts nothing. Equal pushes from opposite sides cancel out.
    for (const Vector2 neighbour : neighbours)
        push += (tile - neighbour).Normalized() * std::max(1 - Distance(tile, neighbour), 0.0f);
    return push.Normalized();
}

ShuffleGenerator::ShuffleGenerator(std::uint32_t seed)
    // From 0 it would give nothing but 0, and heap every tile into one corner.
    : _state(seed == 0 ? 1000 : seed)
{
    Advance();
}

float ShuffleGenerator::Next()
{
    constexpr std::uint32_t One = 0x3F800000;
    // The state's top 23 bits fill the fraction of a float between 1 and 2, and taking 1 away
    // leaves the result. A state of 0x80000000 gives 1.5 - 1 = 0.5.
    const float value = std::bit_cast<float>(One | (_state >> 9)) - 1;
    Advance();
    return value;
}

void ShuffleGenerator::Advance()
{
    // The shifts and their order fix the sequence, so changing any of them changes what every seed
    // produces. A state other than 0 never becomes 0.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
}

}
