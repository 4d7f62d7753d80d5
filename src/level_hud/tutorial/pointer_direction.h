#pragma once

#include "engine/math/vector.h"

namespace Tumbletile
{

/// Where a hand or an arrow points.
enum class PointerDirection
{
    UP,
    DOWN,
    LEFT,
    RIGHT,
};

using ArrowDirection = PointerDirection;

constexpr Vector2 UnitVectorOf(PointerDirection direction)
{
    constexpr Vector2 Vectors[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return Vectors[static_cast<int>(direction)];
}

/// The degrees by which to turn a picture that points up.
constexpr float RotationOf(PointerDirection direction)
{
    constexpr float Degrees[] = {0, -180, -270, -90};
    return Degrees[static_cast<int>(direction)];
}

}
