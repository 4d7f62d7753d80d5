#include "kit/piece_masks.h"

#include "runtime/exception.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Tumbletile::Kit
{

namespace
{

/// A knob along a side from t = 0 to 1, sticking out by h = 1 at most: a narrow neck and a round head, symmetric, so
/// that a knob traced one way fits the hole traced the other. Its full size is for a depth of `FullDepth` of the side;
/// a shallower knob is the same shape, smaller.
constexpr std::array<Vector2, 12> KnobCurve = {{
    {0.45f, 0.00f},
    {0.42f, 0.20f},
    {0.38f, 0.38f},
    {0.33f, 0.60f},
    {0.36f, 1.00f},
    {0.50f, 1.00f},
    {0.64f, 1.00f},
    {0.67f, 0.60f},
    {0.62f, 0.38f},
    {0.58f, 0.20f},
    {0.55f, 0.00f},
    {0.65f, 0.00f},
}};
constexpr Vector2 KnobStart = {0.35f, 0};
constexpr float FullDepth = 0.28f;

void Append(std::string& text, float value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::round(value * 100) / 100).ptr;
    text.append(digits, end);
    text += ' ';
}

/// Traces one side from `from` to `to`, `out` pointing away from the piece, `depth` long.
void TraceSide(std::string& path, PieceEdge edge, Vector2 from, Vector2 to, Vector2 out, float depth)
{
    const float length = (to - from).Length();
    const float scale = std::min(1.0f, depth / (FullDepth * length));
    const auto at = [&](Vector2 point) {
        const float sign = edge == PieceEdge::Hole ? -1.0f : 1.0f;
        const float along = 0.5f + (point.x - 0.5f) * scale;
        return from + (to - from) * along + out * (point.y * FullDepth * length * scale * sign);
    };
    if (edge != PieceEdge::Flat)
    {
        const Vector2 start = at(KnobStart);
        path += "L ";
        Append(path, start.x);
        Append(path, start.y);
        for (std::size_t index = 0; index < KnobCurve.size(); ++index)
        {
            if (index % 3 == 0)
                path += "C ";
            const Vector2 point = at(KnobCurve[index]);
            Append(path, point.x);
            Append(path, point.y);
        }
    }
    path += "L ";
    Append(path, to.x);
    Append(path, to.y);
}

/// The outline of a piece whose square runs from `corner`, its upper left, for `side` pixels down and right.
std::string OutlinePath(const PieceOutline& outline, Vector2 corner, float side, float depth)
{
    const Vector2 topLeft = corner;
    const Vector2 topRight = corner + Vector2{side, 0};
    const Vector2 bottomRight = corner + Vector2{side, side};
    const Vector2 bottomLeft = corner + Vector2{0, side};
    std::string path = "M ";
    Append(path, topLeft.x);
    Append(path, topLeft.y);
    TraceSide(path, outline.top, topLeft, topRight, {0, -1}, depth);
    TraceSide(path, outline.right, topRight, bottomRight, {1, 0}, depth);
    TraceSide(path, outline.bottom, bottomRight, bottomLeft, {0, 1}, depth);
    TraceSide(path, outline.left, bottomLeft, topLeft, {-1, 0}, depth);
    return path + "Z";
}

std::string Number(float value)
{
    std::string text;
    Append(text, value);
    text.pop_back();
    return text;
}

}

Sprite PieceMaskAtlas(const PieceMaskAtlasLayout& layout, std::span<const PieceMaskCell> cells)
{
    if (layout.columns <= 0 || layout.rows <= 0 || layout.margin <= 0 || layout.margin >= 0.5f)
        throw ArgumentOutOfRangeException("layout: a mask atlas needs cells, and a margin between 0 and a half");
    const float cell = layout.cellPixels;
    const float side = cell * (1 - 2 * layout.margin);
    // The knobs keep a little clear of the cell's edge, so that no neighbour in the atlas bleeds into them.
    const float depth = std::min(side * FullDepth, cell * layout.margin * 0.85f);
    const float line = side * layout.outlineWidth;

    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + Number(cell * layout.columns) + "' height='" +
                      Number(cell * layout.rows) + "'><defs>";
    std::string shapes;
    for (std::size_t index = 0; index < cells.size(); ++index)
    {
        const PieceMaskCell& placed = cells[index];
        if (placed.column < 0 || placed.column >= layout.columns || placed.row < 0 || placed.row >= layout.rows)
            throw ArgumentOutOfRangeException("cells: a shape lies outside the atlas");
        const Vector2 corner = {(placed.column + layout.margin) * cell, (placed.row + layout.margin) * cell};
        const std::string id = "p" + std::to_string(index);
        svg += "<path id='" + id + "' d='" + OutlinePath(placed.outline, corner, side, depth) + "'/>";
        svg += "<clipPath id='c" + id + "'><use href='#" + id + "'/></clipPath>";
        // The stroke is twice as wide as the outline, half of it outside the shape and clipped away.
        shapes += "<use href='#" + id + "' fill='#000'/><use href='#" + id +
                  "' fill='none' stroke='#F00' stroke-width='" + Number(2 * line) +
                  "' stroke-linejoin='round' clip-path='url(#c" + id + ")'/>";
    }
    return Sprite::FromSvg(svg + "</defs>" + shapes + "</svg>").WithName("piece masks");
}

}
