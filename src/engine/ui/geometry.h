#pragma once

#include "engine/math/rect.h"

namespace Tumbletile::Ui
{

enum class Axis
{
    Horizontal,
    Vertical,
};

inline constexpr Axis BothAxes[] = {Axis::Horizontal, Axis::Vertical};

constexpr float Along(const Vector2& vector, Axis axis)
{
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

constexpr Vector2 WithAlong(Vector2 vector, Axis axis, float value)
{
    return axis == Axis::Horizontal ? vector.WithX(value) : vector.WithY(value);
}

/// Places in a rectangle, as fractions of it from the bottom left. They serve as anchors, pivots and alignments.
namespace Anchor
{
inline constexpr Vector2 TopLeft = {0, 1};
inline constexpr Vector2 Top = {0.5f, 1};
inline constexpr Vector2 TopRight = {1, 1};
inline constexpr Vector2 Left = {0, 0.5f};
inline constexpr Vector2 Center = {0.5f, 0.5f};
inline constexpr Vector2 Right = {1, 0.5f};
inline constexpr Vector2 BottomLeft = {0, 0};
inline constexpr Vector2 Bottom = {0.5f, 0};
inline constexpr Vector2 BottomRight = {1, 0};
}

enum class Edge
{
    Left,
    Right,
    Top,
    Bottom,
};

/// Distances inwards from the four edges of a rectangle. Negative ones reach outwards.
struct Insets
{
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    constexpr float Total(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }

    /// The inset at which reading starts: the left or the top one.
    constexpr float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }

    constexpr Rect Shrink(Rect rect) const
    {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

}
