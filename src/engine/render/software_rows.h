#pragma once

// What the software painter's stages share: where a triangle lies on the rows of the screen's pixels and on its
// page's texels. Only software_*.cpp include it.

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace Tumbletile::SoftwarePainting
{

using Vertex = DrawList::Vertex;
using Pixel = std::uint32_t;

constexpr Pixel Opaque = 0xFF000000;

/// Where the edge from `low` up to `high` is at that height.
inline Vertex Crossing(const Vertex& low, const Vertex& high, float y)
{
    const float t = (y - low.position.y) / (high.position.y - low.position.y);
    return {low.position + (high.position - low.position) * t, low.uv + (high.uv - low.uv) * t,
            LerpUnclamped(low.color, high.color, t)};
}

/// Whole pixels, y up: columns `left` to `right` and rows `bottom` to `top`, the ends excluded.
struct Pixels
{
    int left;
    int bottom;
    int right;
    int top;
};

/// The first pixel whose middle is not before the edge, within `first` and `end`. Triangles that share an edge thus
/// share no pixel.
inline int FirstPixel(float edge, int first, int end)
{
    return static_cast<int>(
        std::fmin(std::fmax(std::ceil(edge - 0.5f), static_cast<float>(first)), static_cast<float>(end)));
}

/// The texels of a picture on its page from which a sample mixes only transparent ones, in squares of `Side`.
class ClearSquares
{
public:
    static constexpr int Side = 8;

    ClearSquares() = default;
    ClearSquares(Vector2Int corner, Vector2Int size, const std::uint8_t* squares, int wide)
        : _corner(corner), _size(size), _squares(squares), _wide(wide)
    {
    }

    /// Whether the sample at that place, in 1/256 of a texel from the middle of the page's first, is transparent
    /// because its square is: a sample that also mixes texels off the picture is not known.
    [[gnu::always_inline]] bool Clear(int x, int y) const
    {
        const int column = (x >> 8) - _corner.x;
        const int row = (y >> 8) - _corner.y;
        if (static_cast<unsigned>(column) >= static_cast<unsigned>(_size.x - 1) ||
            static_cast<unsigned>(row) >= static_cast<unsigned>(_size.y - 1))
            return false;
        return _squares[row / Side * _wide + column / Side] != 0;
    }

    bool Known() const { return _squares != nullptr; }

private:
    Vector2Int _corner = {};
    Vector2Int _size = {};
    const std::uint8_t* _squares = nullptr;
    int _wide = 0;
};

/// Where a triangle crosses the middle of a row of pixels.
struct RowCrossing
{
    Vertex left;
    Vertex right;
};

/// A triangle's corners from the lowest up, and the rows whose middles it covers within the area.
class RowsOf
{
public:
    RowsOf(std::array<Vertex, 3> corners, const Pixels& area)
    {
        std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
        _corners = corners;
        first = FirstPixel(corners[0].position.y, area.bottom, area.top);
        end = FirstPixel(corners[2].position.y, area.bottom, area.top);
    }

    RowCrossing At(int y) const
    {
        const auto& [low, middle, high] = _corners;
        const float height = y + 0.5f;
        Vertex left = Crossing(low, high, height);
        Vertex right = height < middle.position.y ? Crossing(low, middle, height) : Crossing(middle, high, height);
        if (right.position.x < left.position.x)
            std::swap(left, right);
        return {left, right};
    }

    int first;
    int end;

private:
    std::array<Vertex, 3> _corners;
};

/// How far a row of a triangle may stray across the rows of its picture's texels and still be one of them.
constexpr float Upright = 0.01f;

/// The pixels of a row from `begin` to `end`, the end excluded, whose samples lie on texel columns of the page from
/// `from` to `to`, unrounded: none when the picture's row is no row of texels, as when it is turned.
inline std::optional<std::pair<float, float>> PixelsOnColumns(const RowCrossing& row, int begin, int end,
                                                              Vector2 pageSize, float from, float to)
{
    const auto& [left, right] = row;
    if (begin >= end || std::abs(right.uv.y - left.uv.y) * pageSize.y > Upright)
        return std::nullopt;
    const float spanWidth = right.position.x - left.position.x;
    const auto texelAt = [&](float x) {
        const float t = (x + 0.5f - left.position.x) / spanWidth;
        return (left.uv.x + (right.uv.x - left.uv.x) * t) * pageSize.x - 0.5f;
    };
    const float atBegin = texelAt(static_cast<float>(begin));
    const float perPixel = texelAt(static_cast<float>(begin + 1)) - atBegin;
    if (std::abs(perPixel) < 1e-6f)
    {
        if (atBegin < from || atBegin > to)
            return std::pair{1.0f, 0.0f};
        return std::pair{static_cast<float>(begin), static_cast<float>(end - 1)};
    }
    const float one = begin + (from - atBegin) / perPixel;
    const float other = begin + (to - atBegin) / perPixel;
    return std::pair{std::min(one, other), std::max(one, other)};
}

/// The texel row of the page that a row of a triangle samples first.
inline int TexelRowOf(const RowCrossing& row, Vector2 pageSize)
{
    return static_cast<int>(std::floor(row.left.uv.y * pageSize.y - 0.5f));
}

/// The map of a triangle's picture, in texels of its page, onto the screen.
class TexelsOnScreen
{
public:
    static std::optional<TexelsOnScreen> Of(std::span<const Vertex, 3> corners, Vector2 pageSize)
    {
        const Vector2 texel[3] = {corners[0].uv * pageSize, corners[1].uv * pageSize, corners[2].uv * pageSize};
        const Vector2 one = texel[1] - texel[0];
        const Vector2 other = texel[2] - texel[0];
        const float determinant = one.x * other.y - one.y * other.x;
        if (std::abs(determinant) < 1e-6f)
            return std::nullopt;
        const Vector2 screenOne = corners[1].position - corners[0].position;
        const Vector2 screenOther = corners[2].position - corners[0].position;
        TexelsOnScreen map;
        map._origin = texel[0];
        map._place = corners[0].position;
        map._perU = (screenOne * other.y - screenOther * one.y) / determinant;
        map._perV = (screenOther * one.x - screenOne * other.x) / determinant;
        return map;
    }

    Vector2 operator()(Vector2 texel) const
    {
        const Vector2 offset = texel - _origin;
        return _place + _perU * offset.x + _perV * offset.y;
    }

    /// How far the circle of that radius about `centre` reaches on the screen, from its middle.
    Vector2 Reach(float radius) const
    {
        return {radius * std::sqrt(_perU.x * _perU.x + _perV.x * _perV.x),
                radius * std::sqrt(_perU.y * _perU.y + _perV.y * _perV.y)};
    }

    /// Where the circle's picture on the screen crosses the height `y`: none when it does not.
    std::optional<std::pair<float, float>> CircleAt(Vector2 centre, float radius, float y) const
    {
        // With d the offset from the middle on the screen, the texels' offset is M^-1 d; d^T Q d <= r^2, Q = M^-T M^-1.
        const float determinant = _perU.x * _perV.y - _perV.x * _perU.y;
        if (std::abs(determinant) < 1e-9f)
            return std::nullopt;
        // M^-1 = [[perV.y, -perV.x], [-perU.y, perU.x]] / determinant.
        const float a = _perV.y / determinant;
        const float b = -_perV.x / determinant;
        const float c = -_perU.y / determinant;
        const float d = _perU.x / determinant;
        const float q11 = a * a + c * c;
        const float q12 = a * b + c * d;
        const float q22 = b * b + d * d;
        const Vector2 middle = (*this)(centre);
        const float dy = y - middle.y;
        const float discriminant = q12 * q12 * dy * dy - q11 * (q22 * dy * dy - radius * radius);
        if (discriminant < 0 || q11 <= 0)
            return std::nullopt;
        const float root = std::sqrt(discriminant);
        return std::pair{middle.x + (-q12 * dy - root) / q11, middle.x + (-q12 * dy + root) / q11};
    }

private:
    Vector2 _origin;
    Vector2 _place;
    Vector2 _perU;
    Vector2 _perV;
};

/// Of a row of pixels, y up, those whose middles lie near enough to the circle about `centre`, of that radius in texels
/// of the page, to show some of it: at most from `left` to `right`, none when none does.
inline std::optional<std::pair<int, int>> PixelsNearCircle(const TexelsOnScreen& toScreen, Vector2 centre, float radius,
                                                           int y, int left, int right)
{
    // A sample mixes texels up to one away, and rounding on the way is made up for by a pixel on each side.
    const auto crossing = toScreen.CircleAt(centre, radius + 1.5f, y + 0.5f);
    if (!crossing)
        return std::nullopt;
    return std::pair{std::max(left, FirstPixel(crossing->first, left, right) - 1),
                     std::min(right, FirstPixel(crossing->second, left, right) + 1)};
}

inline Rect BoundsOf(std::span<const Vertex, 3> corners, Vector2 Vertex::* field)
{
    const Vector2 min = Min(Min(corners[0].*field, corners[1].*field), corners[2].*field);
    const Vector2 max = Max(Max(corners[0].*field, corners[1].*field), corners[2].*field);
    return Rect::FromMinMax(min, max);
}

}
