/*
 * Tests outlines edge by edge, with the closing edge from the last point to the first implied.
 * Overlap tries containment first and then compares every pair of edges, so its cost can grow with
 * the product of the point counts.
 */
#include "engine/physics/polygon.h"

namespace Tumbletile::Polygon
{
namespace
{

struct Edge
{
    Vector2 from;
    Vector2 to;

    /// Positive on the left.
    float Side(Vector2 point) const { return Cross(to - from, point - from); }

    /// Touching counts, but lying along this edge's line does not.
    bool Splits(Edge other) const
    {
        const float first = Side(other.from);
        const float second = Side(other.to);
        // Sides 3 and -2 split, and so do 0 and 4, which touch; 0 and 0 lie along the line and are
        // ruled out by the inequality.
        return first != second && first * second <= 0;
    }
};

Edge EdgeAt(Outline outline, std::size_t index)
{
    return {outline[index], outline[index + 1 < outline.size() ? index + 1 : 0]};
}

bool EdgesMeet(Outline first, Outline second)
{
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        const Edge edge = EdgeAt(first, i);
        for (std::size_t j = 0; j < second.size(); ++j)
        {
            const Edge other = EdgeAt(second, j);
            // Splits tests against an endless line, so both directions are needed to show that the
            // segments themselves meet.
            if (edge.Splits(other) && other.Splits(edge))
                return true;
        }
    }
    return false;
}

}

Rect BoundsOf(Outline outline)
{
    if (outline.empty())
        return {};
    Vector2 min = outline.front();
    Vector2 max = min;
    for (const Vector2 point : outline)
    {
        min = Min(min, point);
        max = Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

bool Contains(Outline outline, Vector2 point)
{
    // A ray to the right leaves the outline once more than it enters it.
    bool inside = false;
    for (std::size_t index = 0; index < outline.size(); ++index)
    {
        const Edge edge = EdgeAt(outline, index);
        const bool rises = edge.to.y > point.y;
        // Just one end must be strictly above the point, which skips level edges and keeps a
        // shared corner from counting twice. The sign then picks edges to the right of the point,
        // whichever way they run.
        if (rises != (edge.from.y > point.y) && edge.Side(point) * (rises ? 1 : -1) > 0)
            inside = !inside;
    }
    return inside;
}

bool Overlap(Outline first, Outline second)
{
    if (first.size() < 3 || second.size() < 3)
        return false;
    // Where no edges meet, an outline is wholly inside or wholly outside the other, so one point
    // of each is enough.
    return Contains(first, second.front()) || Contains(second, first.front()) || EdgesMeet(first, second);
}

}
