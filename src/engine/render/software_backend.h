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
/// a right angle for an upright one. Its stages: the atlas's pages (software_pages.cpp), what pictures show and hide
/// (software_covers.cpp), the rows that a triangle covers (software_rows.h), sampling and painting a row's span
/// (software_spans.cpp), and a frame's areas, their bands and the underlay (software_backend.cpp).
class SoftwareBackend final : public PageKnowledge
{
public:
    /// With `skipsUnseen`, it leaves out what it knows not to show: what an opaque picture over it hides, and the
    /// transparent corners of a picture, and takes samples four side by side. Without, it paints every triangle whole,
    /// a sample at a time, as a check of the painting.
    explicit SoftwareBackend(bool skipsUnseen = true) : _skipsUnseen(skipsUnseen) { Learn(); }

    /// The atlas must be the list's and the same in every call, and nothing else may take its uploads.
    Bitmap Paint(const DrawList& list, Atlas& atlas, Vector2Int size);

    /// Paints what the atlas lists, and tells where on its pages.
    std::vector<RepaintedArea> UpdatePages(Atlas& atlas);

    /// Takes pixels that a `PagePainter` painted for the atlas's pages, and tells where on its pages they went.
    std::vector<RepaintedArea> UpdatePages(const Atlas& atlas, std::vector<PagePainter::Patch> patches);

    /// Makes the shared pages that these uploads go on, where they are new or change size, before their pixels come:
    /// first touching the rows of a page that they go to takes a few milliseconds, which a frame that waits for its
    /// pictures spends meanwhile.
    void MakePages(const Atlas& atlas, std::span<const Atlas::Upload> uploads);

    /// Paints the frame anew inside `area`, whole pixels y up, and leaves the rest of `target` as it was. The pages
    /// must be up to date.
    void PaintArea(const DrawList& list, Bitmap& target, Rect area);

    /// Paints the frame anew inside each of the areas, as `PaintArea` would one after the other. Called once a frame
    /// with all its areas, it keeps what the triangles that stay alike from frame to frame, from the first, leave in
    /// those areas (`Underlay`), and starts the next frame's areas there from a copy.
    void PaintAreas(const DrawList& list, Bitmap& target, std::span<const Rect> areas);

    /// How many of the last frame's areas started from a copy of what lay under their change.
    std::size_t CopiedAreas() const { return _copiedAreas; }

    /// Whether a frame whose areas are large is painted in bands of rows on the workers and this thread side by side,
    /// as by default, or all on this thread. A frame of small areas, as on a still screen, wakes no worker.
    void SetPaintsInBands(bool inBands) { _paintsInBands = inBands; }

    /// How many bands of rows the last frame was painted in: 1 when this thread painted it alone.
    int LastBands() const { return _lastBands; }

    Rect PaintedBounds(std::span<const DrawList::Vertex, 3> corners, int page) const override;
    void ForEachPaintedRun(std::span<const DrawList::Vertex, 3> corners, int page, Rect area,
                           const std::function<void(int, int, int)>& paints) const override;
    void ForEachHidingRun(std::span<const DrawList::Vertex, 3> corners, const DrawList::Batch& batch, Rect area,
                          const std::function<void(int, int, int)>& hides) const override;
    std::uint64_t Knowledge() const override { return _knowledge; }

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
        /// Of each square of eight texels a side from the corner, whether every sample that starts at a texel in it,
        /// up to the picture's last row and column, mixes only transparent texels: a walk across a turned picture
        /// passes over them without sampling.
        std::vector<std::uint8_t> clearSquares = {};
        int squaresWide = 0;
        /// Round the texels that are not transparent: empty when none is.
        Rect content = {};
        Vector2 centre = {};
        float radius = 0;
    };

    /// What the lowest triangles of a frame leave in the pixels where they were painted, while they stay alike from
    /// frame to frame: a screen under a panel whose middle turns is copied, and only what lies over it is painted.
    class Underlay
    {
    public:
        /// Before a frame is painted on a target of that size: how many triangles from the first its areas may take
        /// from the underlay, none when it does not serve. It serves once two frames in a row change first at the
        /// same triangle, and goes when one changes lower; it rises when the frames have changed only higher for a
        /// while.
        std::size_t Prepare(const DrawList& list, Vector2Int size, std::span<const RepaintedArea> repainted);

        /// Whether every pixel of the rows from `bottom` to `top`, y up, and the columns from `left` to `right`, the
        /// ends excluded, is known.
        bool Knows(int left, int bottom, int right, int top) const;

        /// Copies those pixels to the target of that size, or from it, where they are then known.
        void CopyTo(Bitmap& target, int left, int bottom, int right, int top) const;
        void Keep(const Bitmap& target, int left, int bottom, int right, int top);

    private:
        /// Frames that change only higher than the underlay's triangles before it rises to the lowest of them.
        static constexpr int Settling = 8;

        void Restart(std::size_t triangles);

        DrawnFrame _before;
        std::size_t _lastAlike = 0;
        std::size_t _triangles = 0;
        int _higherFor = 0;
        std::size_t _lowestHigher = 0;
        Bitmap _pixels;
        std::vector<std::uint8_t> _known;
    };

    /// The least share of the screen that a frame's areas must cover to be painted in bands. Bands gain from some
    /// 16 K pixels on, but cost a fifth to two fifths more processor time on a busy machine, and a still screen's
    /// frames, such as those of rays that step behind a panel, paint up to a fifth of the screen.
    static constexpr float BandedShare = 0.5f;
    /// The pixels of a band, and the most bands: enough that threads that start late, or take slower rows, leave the
    /// others little to wait for.
    static constexpr float BandPixels = 8 * 1024;
    static constexpr int MostBands = 16;

    /// How far from a row's edge a sample that hides keeps, in texels and pixels, against the rounding of the walk.
    static constexpr float HidingMargin = 1;

    /// A page that goes, or is made anew at another size, changes whole.
    void ChangesWhole(int page);
    /// What a picture placed at `corner` of its page shows and hides. It reads only the picture, on any thread.
    static Cover Survey(Vector2Int corner, const Bitmap& picture);
    /// Takes the place of the covers that it overlaps; the page's squares are indexed again by `PageCovers::Index`.
    void NoteCover(int page, Cover cover);
    /// The picture of a triangle that may hide what lies under it, with the size of its page: none when it is turned,
    /// see-through or too small to matter.
    const Cover* HidingCover(std::span<const DrawList::Vertex, 3> corners, const DrawList::Batch& batch,
                             Vector2& pageSize) const;
    const Cover* CoverOf(int page, Rect uv, Vector2 pageSize) const;

    /// Taken anew from a count that all painters share whenever a page changes.
    void Learn();

    bool _skipsUnseen;
    std::uint64_t _knowledge = 0;
    Underlay _underlay;
    std::size_t _copiedAreas = 0;
    bool _paintsInBands = true;
    int _lastBands = 1;
    /// The parts of pages painted since the last frame was painted.
    std::vector<RepaintedArea> _repaintedSince;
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
