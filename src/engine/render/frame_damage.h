#pragma once

#include "engine/render/draw_list.h"

#include <optional>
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

/// The screen pixels, y up, outside which `now` paints exactly what `before` painted, as at most `MaxChangedAreas`
/// rectangles: round the triangles that came, went or changed, and those that show a repainted part of a page. Empty
/// when the two frames look alike; the caller compares the backgrounds. The triangles are matched in painting order,
/// so that one that comes or goes in the middle of the list leaves the rest alone; one that merely moves in the
/// order counts as changed, since it may now cover what used to cover it. Changes that lie close together share a
/// rectangle, so that sparkles over a board cost their own corners and not the whole board.
std::vector<Rect> ChangedAreas(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted);

inline constexpr std::size_t MaxChangedAreas = 16;

/// What a window shows, to find what each frame must paint anew.
class ShownFrame
{
public:
    /// The whole pixels, y up and with a rim of one, of a screen `size` large at `corner` of the window that `list`
    /// must paint anew: all of it when nothing is known to show, or when the screen moved, changed its size or its
    /// background; none when the picture would be the one showing. `list` is what shows from then on. A list that is
    /// not `ready`, because some of its pictures are still being painted, paints nothing, and the frame before stays;
    /// the parts of pages repainted meanwhile count in the next frame that is ready.
    std::vector<Rect> Update(const DrawList& list, Vector2Int corner, Vector2Int size,
                             std::span<const RepaintedArea> repainted, bool ready = true);

    /// For a window whose picture was lost: the next update paints it whole.
    void Forget() { _shown.reset(); }

    /// Whether some frame shows, so that a frame that is not ready can leave it there.
    bool IsShowing() const { return _shown.has_value(); }

private:
    struct Shown
    {
        Vector2Int corner;
        Vector2Int size;
        DrawnFrame frame;
    };

    std::optional<Shown> _shown;
    std::vector<RepaintedArea> _heldRepaints;
};

}
