#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/frame_damage.h"
#include "engine/render/page_painter.h"

#include <functional>
#include <map>
#include <span>
#include <unordered_map>

namespace Tumbletile
{

class DrawList;

/// Paints frames in memory the way a graphics card does, with filtered pictures: for captures, and for a window without
/// OpenGL. SDL's own software renderer will not do: it drops much-stretched pictures and takes a quad that is turned by
/// a right angle for an upright one.
class SoftwareBackend final : public PageKnowledge
{
public:
    /// With `skipsUnseen`, it leaves out what it knows not to show: what an opaque picture over it hides, and the
    /// transparent corners of a picture. Without, it paints every triangle whole, as a check of the painting.
    explicit SoftwareBackend(bool skipsUnseen = true) : _skipsUnseen(skipsUnseen) {}

    /// The atlas must be the list's and the same in every call, and nothing else may take its uploads.
    Bitmap Paint(const DrawList& list, Atlas& atlas, Vector2Int size);

    /// Paints what the atlas lists, and tells where on its pages.
    std::vector<RepaintedArea> UpdatePages(Atlas& atlas);

    /// Takes pixels that a `PagePainter` painted for the atlas's pages, and tells where on its pages they went.
    std::vector<RepaintedArea> UpdatePages(const Atlas& atlas, std::vector<PagePainter::Patch> patches);

    /// Paints the frame anew inside `area`, whole pixels y up, and leaves the rest of `target` as it was. The pages
    /// must be up to date.
    void PaintArea(const DrawList& list, Bitmap& target, Rect area) const;

    /// Paints the frame anew inside each of the areas, as `PaintArea` would one after the other.
    void PaintAreas(const DrawList& list, Bitmap& target, std::span<const Rect> areas) const;

    Rect PaintedBounds(std::span<const DrawList::Vertex, 3> corners, int page) const override;
    void ForEachPaintedRun(std::span<const DrawList::Vertex, 3> corners, int page, Rect area,
                           const std::function<void(int, int, int)>& paints) const override;
    void ForEachHidingRun(std::span<const DrawList::Vertex, 3> corners, const DrawList::Batch& batch, Rect area,
                          const std::function<void(int, int, int)>& hides) const override;

private:
    /// What is known of a picture on a page, in the page's texels from its upper left corner, its rim included.
    struct Cover
    {
        Vector2Int corner;
        Vector2Int size;
        /// Of each row from the top, the longest run of opaque texels, [first, end): what the picture hides of
        /// whatever lies under it. Empty when no run is long enough to matter.
        std::vector<std::pair<int, int>> opaqueRows = {};
        /// Of each row, from the first texel that is not transparent to after the last.
        std::vector<std::pair<int, int>> shownRows = {};
        /// Round the texels that are not transparent: empty when none is.
        Rect content = {};
        Vector2 centre = {};
        float radius = 0;
    };

    void NoteCover(int page, Vector2Int corner, const Bitmap& picture);
    const Cover* CoverOf(int page, Rect uv, Vector2 pageSize) const;

    bool _skipsUnseen;
    std::map<int, Bitmap> _pages;
    /// The covers of a page, and which of them lie in each square of `Cell` texels.
    struct PageCovers
    {
        static constexpr int Cell = 64;

        std::vector<Cover> covers;
        std::unordered_map<std::int64_t, std::vector<int>> cells;

        static std::int64_t CellAt(int x, int y) { return std::int64_t{x / Cell} << 32 | (y / Cell); }
        void Index();
    };

    std::map<int, PageCovers> _covers;
};

}
