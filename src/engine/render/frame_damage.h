#pragma once

#include "engine/render/draw_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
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

/// Makes `map` `count` values of -1: a map of the pixels of a frame's areas, four bytes a pixel, kept from frame to
/// frame. It lies in a block of a megabyte at least, which has pages of its own (`Launch` gives those to large
/// blocks), so that what it frees goes back to the system and leaves no hole in the heap, and it is made anew when a
/// frame needs more, or far less, so that one large frame does not keep its pages.
void ClearPixelMap(std::vector<int>& map, std::size_t count);

/// Leaves the values that a vector adds unset, for memory that whoever fills it touches first: a new block's pages
/// then come to the threads that fill its parts side by side.
template <class T>
struct UnsetAllocator : std::allocator<T>
{
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept
    {
    }

    template <class U>
    void construct(U* place) noexcept
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// A map of the pixels of a frame's areas whose painting sets the values itself, band by band.
using UnsetPixelMap = std::vector<int, UnsetAllocator<int>>;

/// Makes `map` `count` values, as `ClearPixelMap` does and in the same kind of block, but leaves them unset: the
/// block is not touched here.
void FitPixelMap(UnsetPixelMap& map, std::size_t count);

/// After a frame whose changes took `used` runs of pixels (a row, a first and an end column each) in `room`, which is
/// kept from frame to frame: gives its memory up when the frame needed far less, so that the largest frame of a game
/// does not keep its pages for good. What is left is a block of a quarter of a megabyte at least, on pages of its own.
void FitRunRoom(std::vector<std::array<int, 3>>& room, std::size_t used);

/// How many triangles from the first `now` paints exactly as `before` did: alike, in the same order, on the same
/// background, and showing no part of a page `repainted` since.
std::size_t AlikeFromTheFirst(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted);

/// What a painter knows of the pictures on its pages, which narrows the changed areas down to what can differ.
class PageKnowledge
{
public:
    /// The screen pixels, y up, outside which the triangle paints nothing, since its picture is transparent there: at
    /// most the triangle's bounds.
    virtual Rect PaintedBounds(std::span<const DrawList::Vertex, 3> corners, int page) const = 0;

    /// Calls `paints(y, first, end)` for rows of whole pixels within `area`, y up, in which the triangle may paint
    /// some of the pixels from `first` to `end`, the end excluded, and paints none of the others. With a `page` of -1
    /// nothing is known of its picture.
    virtual void ForEachPaintedRun(std::span<const DrawList::Vertex, 3> corners, int page, Rect area,
                                   const std::function<void(int, int, int)>& paints) const = 0;

    /// Calls `hides(y, first, end)` for rows of whole pixels within `area`, y up, in which the triangle paints the
    /// pixels from `first` to `end`, the end excluded, opaque whatever lies under them.
    virtual void ForEachHidingRun(std::span<const DrawList::Vertex, 3> corners, const DrawList::Batch& batch, Rect area,
                                  const std::function<void(int, int, int)>& hides) const = 0;

    /// Changes whenever what is known of the pages does, and is never the same for two painters.
    virtual std::uint64_t Knowledge() const = 0;

protected:
    ~PageKnowledge() = default;
};

/// What the search for a frame's changes keeps to spare work in the next.
struct ChangesMemo;

/// The screen pixels, y up, outside which `now` paints exactly what `before` painted, as at most `MaxChangedAreas`
/// rectangles: round the triangles that came, went or changed, and those that show a repainted part of a page. Empty
/// when the two frames look alike; the caller compares the backgrounds. The triangles are matched in painting order,
/// so that one that comes or goes in the middle of the list leaves the rest alone; one that merely moves in the
/// order counts as changed, since it may now cover what used to cover it. Changes that lie close together share a
/// rectangle, so that sparkles over a board cost their own corners and not the whole board.
///
/// With what the painter knows of the pages, a large change covers only where its picture shows, less what an opaque
/// picture over it, the same in both frames, hides: a picture that turns behind a disc costs the ring round the disc,
/// in at most `MaxCutAreas` more rectangles. The pages must hold what the frame before showed, but for the parts
/// `repainted`. With a `memo` kept from frame to frame, what the triangles that stay alike hide is found once while
/// they stay where they are.
std::vector<Rect> ChangedAreas(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted,
                               const PageKnowledge* pages = nullptr, ChangesMemo* memo = nullptr);

inline constexpr std::size_t MaxChangedAreas = 16;
inline constexpr std::size_t MaxCutAreas = 16;

/// What a window shows, to find what each frame must paint anew.
class ShownFrame
{
public:
    /// The whole pixels, y up and with a rim of one, of a screen `size` large at `corner` of the window that `list`
    /// must paint anew: all of it when nothing is known to show, or when the screen moved, changed its size or its
    /// background; none when the picture would be the one showing. `list` is what shows from then on. A list that is
    /// not `ready`, because some of its pictures are still being painted, paints nothing, and the frame before stays;
    /// the parts of pages repainted meanwhile count in the next frame that is ready. `pages` narrows the areas down,
    /// as `ChangedAreas` says.
    std::vector<Rect> Update(const DrawList& list, Vector2Int corner, Vector2Int size,
                             std::span<const RepaintedArea> repainted, bool ready = true,
                             const PageKnowledge* pages = nullptr);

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
    std::shared_ptr<ChangesMemo> _memo;
};

}
