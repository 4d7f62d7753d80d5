#pragma once

#include "engine/math/vector.h"

namespace Tumbletile
{

/// An upright rectangle, given by its lowest corner and its size.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    static constexpr Rect FromCenter(Vector2 center, Vector2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }

    constexpr float YMax() const { return y + height; }

    constexpr Vector2 Min() const { return {x, y}; }

    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    constexpr Vector2 Size() const { return {width, height}; }

    constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }

    /// (0, 0) is the lowest corner and (1, 1) the highest.
    constexpr Vector2 PointAt(Vector2 fraction) const { return Min() + Size() * fraction; }

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The lower edges are inside and the upper ones are not, so that neighbours share no point.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    constexpr bool Overlaps(Rect other) const
    {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    constexpr Rect Moved(Vector2 offset) const { return {x + offset.x, y + offset.y, width, height}; }

    /// Grown by the margin on every side.
    constexpr Rect Expanded(float margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// Empty when the two are apart.
    Rect Intersection(Rect other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An upright box in space.
struct Bounds
{
    Vector3 center = {};
    Vector3 size = {};

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Extents() const { return size / 2; }

    constexpr Vector3 Min() const { return center - Extents(); }

    constexpr Vector3 Max() const { return center + Extents(); }

    constexpr Rect XY() const { return Rect::FromCenter(center.XY(), size.XY()); }

    bool Intersects(const Bounds& other) const;

    /// Grows just enough to hold it.
    void Encapsulate(Vector3 point);

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace Tumbletile
