#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace Tumbletile
{

/// A copy of the triangles of a frame that was drawn, to find where the next one differs.
struct DrawnFrame
{
    Color background;
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawList::Batch> batches;

    /// Keeps the list's triangles, reusing the memory of the last copy.
    void Assign(const DrawList& list);
};

/// A part of an atlas page whose pixels have been painted anew, in fractions of the page as a vertex's `uv`.
struct RepaintedArea
{
    int page;
    Rect uv;
};

/// The screen pixels, y up, outside which `now` paints exactly what `before` painted: round the triangles that came,
/// went or changed, and those that show a repainted part of a page. Empty when the two frames look alike; the caller
/// compares the backgrounds. A triangle that merely moves in the painting order counts as changed, since it may now
/// cover what used to cover it.
Rect ChangedArea(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted);

}
