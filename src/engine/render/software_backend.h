#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/frame_damage.h"
#include "engine/render/page_painter.h"

#include <map>

namespace Tumbletile
{

class DrawList;

/// Paints frames in memory the way a graphics card does, with filtered pictures: for captures, and for a window without
/// OpenGL. SDL's own software renderer will not do: it drops much-stretched pictures and takes a quad that is turned by
/// a right angle for an upright one.
class SoftwareBackend
{
public:
    /// The atlas must be the list's and the same in every call, and nothing else may take its uploads.
    Bitmap Paint(const DrawList& list, Atlas& atlas, Vector2Int size);

    /// Paints what the atlas lists, and tells where on its pages.
    std::vector<RepaintedArea> UpdatePages(Atlas& atlas);

    /// Takes pixels that a `PagePainter` painted for the atlas's pages, and tells where on its pages they went.
    std::vector<RepaintedArea> UpdatePages(const Atlas& atlas, std::span<const PagePainter::Patch> patches);

    /// Paints the frame anew inside `area`, whole pixels y up, and leaves the rest of `target` as it was. The pages
    /// must be up to date.
    void PaintArea(const DrawList& list, Bitmap& target, Rect area) const;

private:
    /// The longest run of opaque texels in each row of a picture on a page, in the page's columns: what the picture
    /// hides of whatever lies under it.
    struct OpaqueRuns
    {
        Vector2Int corner;
        Vector2Int size;
        /// From the top row, each [first, end).
        std::vector<std::pair<int, int>> rows;
    };

    void PaintRows(const DrawList& list, Bitmap& target, Rect area) const;
    void NoteOpaqueRuns(int page, Vector2Int corner, const Bitmap& picture);
    const OpaqueRuns* OpaqueRunsOf(int page, Rect texels) const;
    std::vector<int> HiddenBelow(const DrawList& list, Rect area) const;

    std::map<int, Bitmap> _pages;
    std::map<int, std::vector<OpaqueRuns>> _opaqueRuns;
};

}
