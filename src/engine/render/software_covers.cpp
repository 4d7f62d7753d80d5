/*
 * Keeps a record of where the pictures on a page are opaque, shown or clear, and turns it into
 * runs of screen pixels that a triangle hides or may paint. Survey reads a picture into a Cover,
 * NoteCover files it under its page, and Index then builds the grid through which CoverOf finds
 * it; UpdatePages calls them in that order. The hiding queries err towards too few pixels and the
 * painting queries towards too many, so a triangle without a cover hides nothing and paints its
 * whole bounds. Both sides read _covers, and _pages for the page sizes that turn uv into texels.
 */
#include "engine/render/software_backend.h"

#include "engine/render/atlas.h"
#include "engine/render/software_rows.h"

#include <limits>

namespace Tumbletile
{
using namespace SoftwarePainting;

// Erasing shifts the places of the covers that remain, and the grid holds such places, so Index
// must run after the last call for a page and before the next CoverOf.
void SoftwareBackend::NoteCover(int page, Cover cover)
{
    std::vector<Cover>& covers = _covers[page].covers;
    const auto placeOf = [](const Cover& one) {
        return Rect{static_cast<float>(one.corner.x), static_cast<float>(one.corner.y), static_cast<float>(one.size.x),
                    static_cast<float>(one.size.y)};
    };
    // The new picture has overwritten the texels it overlaps, so what was surveyed there no longer
    // holds.
    std::erase_if(covers, [&](const Cover& other) { return placeOf(cover).Overlaps(placeOf(other)); });
    covers.push_back(std::move(cover));
}

// Works from its arguments alone and touches no member, which lets UpdatePages run it for several
// pictures at once. Rows and columns are counted within the picture while scanning, and stored as
// places on the page.
SoftwareBackend::Cover SoftwareBackend::Survey(Vector2Int corner, const Bitmap& picture)
{
    // Only a picture of some size hides enough to be worth knowing.
    constexpr int LongRun = 8;

    Cover found{.corner = corner, .size = {picture.width, picture.height}};
    found.centre = {corner.x + picture.width / 2.0f, corner.y + picture.height / 2.0f};
    // Starting the wrong way round lets the first shown row set both ends, and leaves min.x no
    // less than max.x when nothing shows.
    Vector2Int min = {picture.width, picture.height};
    Vector2Int max = {0, 0};
    float reach = 0;
    int longest = 0;
    // A sample starts at a texel and mixes those up to one to the right and below: a square of starts is clear where
    // no texel of it, nor of the column and row after it, shows.
    constexpr int Side = ClearSquares::Side;
    // Starts run from 0 to width - 2, as each needs a texel to its right: 17 texels give starts 0
    // to 15 in 2 squares, 18 give a third. A picture one texel wide has no start, hence no
    // squares.
    const int squaresWide = picture.width > 1 ? (picture.width - 2) / Side + 1 : 0;
    const int squaresTall = picture.height > 1 ? (picture.height - 2) / Side + 1 : 0;
    std::vector<std::uint8_t> shownIn(static_cast<std::size_t>(squaresWide) * squaresTall, 0);
    // Texels from `first` to `last` of row y show: so do the squares that they, or the column and row before, fall in.
    const auto noteShown = [&](int first, int last, int y) {
        // A texel in the first column of a square is also mixed by the starts just before it: a
        // run from texel 8 marks squares 0 and 1, one from texel 9 only square 1. Rows follow the
        // same rule.
        const int fromColumn = std::max(0, first / Side - (first % Side == 0 ? 1 : 0));
        const int toColumn = std::min(squaresWide - 1, last / Side);
        for (int row = std::max(0, y / Side - (y % Side == 0 ? 1 : 0)); row <= std::min(squaresTall - 1, y / Side);
             ++row)
        {
            if (fromColumn <= toColumn)
                std::fill(shownIn.begin() + row * squaresWide + fromColumn,
                          shownIn.begin() + row * squaresWide + toColumn + 1, 1);
        }
    };
    for (int y = 0; y < picture.height; ++y)
    {
        const Pixel* row = picture.pixels.data() + y * picture.width;
        // This pass takes runs of any alpha above zero, while the next one breaks them where alpha
        // falls below 255, so the two can't share their skipping of x.
        for (int x = 0; x < picture.width && !shownIn.empty(); ++x)
        {
            if (row[x] >> 24 == 0)
                continue;
            const int first = x;
            while (x + 1 < picture.width && row[x + 1] >> 24 != 0)
                ++x;
            noteShown(first, x, y);
        }
        // The longest fully opaque run, its end excluded. For alphas 0, 128, 255, 255, 255, 0 it
        // becomes {2, 5}, with firstShown 1 and lastShown 4.
        std::pair<int, int> best = {0, 0};
        int firstShown = -1;
        int lastShown = -1;
        for (int x = 0; x < picture.width; ++x)
        {
            if (row[x] >> 24 == 0)
                continue;
            if (firstShown < 0)
                firstShown = x;
            lastShown = x;
            if (row[x] >> 24 != 255)
                continue;
            const int start = x;
            while (x + 1 < picture.width && row[x + 1] >> 24 == 255)
                ++x;
            // The inner loop has moved x to the end of the opaque run, so the value noted at its
            // start is out of date.
            lastShown = x;
            if (x + 1 - start > best.second - best.first)
                best = {start, x + 1};
        }
        longest = std::max(longest, best.second - best.first);
        // Every row adds an entry to both lists, even an empty one, before the `continue` below:
        // ForEachHidingRun finds a row by its distance from the corner, and a skipped row would
        // shift those after it.
        found.opaqueRows.emplace_back(corner.x + best.first, corner.x + best.second);
        found.shownRows.emplace_back(corner.x + std::max(firstShown, 0), corner.x + lastShown + 1);
        if (firstShown < 0)
            continue;
        min = {std::min(min.x, firstShown), std::min(min.y, y)};
        max = {std::max(max.x, lastShown + 1), std::max(max.y, y + 1)};
        // The farthest corners of the texels that show, from the middle.
        const float dy = std::max(std::abs(y - picture.height / 2.0f), std::abs(y + 1 - picture.height / 2.0f));
        // The distance from the middle is greatest at one end of what shows, so the texels between
        // need no look. It stays squared until the root at the end.
        for (const int x : {firstShown, lastShown})
        {
            const float dx = std::max(std::abs(x - picture.width / 2.0f), std::abs(x + 1 - picture.width / 2.0f));
            reach = std::max(reach, dx * dx + dy * dy);
        }
    }
    // An empty list tells HidingCover that the picture hides nothing; otherwise rows with shorter
    // runs stay in it too.
    if (longest < LongRun)
        found.opaqueRows.clear();
    // The squares are kept only if at least one is clear. The flags are turned round on the way,
    // since ClearSquares takes nonzero for clear.
    if (std::ranges::find(shownIn, 0) != shownIn.end())
    {
        found.clearSquares.resize(shownIn.size());
        std::ranges::transform(shownIn, found.clearSquares.begin(), [](std::uint8_t shown) { return shown == 0; });
        found.squaresWide = squaresWide;
    }
    if (min.x < max.x)
        found.content = {static_cast<float>(corner.x + min.x), static_cast<float>(corner.y + min.y),
                         static_cast<float>(max.x - min.x), static_cast<float>(max.y - min.y)};
    found.radius = std::sqrt(reach);
    return found;
}

// Lists a cover in each cell it touches, so one lookup by a single texel is enough later. The last
// texel, not the end past it, decides the last cell, so a picture ending on a cell's border stays
// out of the next.
void SoftwareBackend::PageCovers::Index()
{
    cells.clear();
    for (int index = 0; index < static_cast<int>(covers.size()); ++index)
    {
        const Cover& cover = covers[index];
        for (int y = cover.corner.y / Cell; y <= (cover.corner.y + cover.size.y - 1) / Cell; ++y)
        {
            for (int x = cover.corner.x / Cell; x <= (cover.corner.x + cover.size.x - 1) / Cell; ++x)
                cells[CellAt(x * Cell, y * Cell)].push_back(index);
        }
    }
}

// A picture that holds the whole uv box also holds its lowest corner, so only that corner's cell
// is searched. The pointer leads into the page's list and lasts only until that list changes.
const SoftwareBackend::Cover* SoftwareBackend::CoverOf(int page, Rect uv, Vector2 pageSize) const
{
    const auto found = _covers.find(page);
    if (found == _covers.end())
        return nullptr;
    const Rect texels = {uv.x * pageSize.x, uv.y * pageSize.y, uv.width * pageSize.x, uv.height * pageSize.y};
    // Conversion to int cuts towards zero, so -0.5 would otherwise be looked up as texel 0.
    if (texels.x < 0 || texels.y < 0)
        return nullptr;
    const auto cell =
        found->second.cells.find(PageCovers::CellAt(static_cast<int>(texels.x), static_cast<int>(texels.y)));
    if (cell == found->second.cells.end())
        return nullptr;
    for (const int index : cell->second)
    {
        const Cover& cover = found->second.covers[index];
        if (cover.corner.x <= texels.x && cover.corner.y <= texels.y &&
            texels.XMax() <= cover.corner.x + cover.size.x && texels.YMax() <= cover.corner.y + cover.size.y)
            return &cover;
    }
    return nullptr;
}

// The result is null unless the triangle can hide something, and pageSize is to be read only when
// it is not null.
const SoftwareBackend::Cover* SoftwareBackend::HidingCover(std::span<const Vertex, 3> corners,
                                                           const DrawList::Batch& batch, Vector2& pageSize) const
{
    // A triangle smaller than this hides too little to be worth looking at.
    constexpr float SmallestHiding = 8;

    if (batch.blend != BlendMode::Normal ||
        std::ranges::any_of(corners, [](const Vertex& one) { return one.color.a < 1; }))
        return nullptr;
    const Rect bounds = BoundsOf(corners, &Vertex::position);
    if (bounds.width < SmallestHiding || bounds.height < SmallestHiding)
        return nullptr;
    const auto page = _pages.find(batch.page);
    if (page == _pages.end())
        return nullptr;
    pageSize = {static_cast<float>(page->second.width), static_cast<float>(page->second.height)};
    const Cover* cover = CoverOf(batch.page, BoundsOf(corners, &Vertex::uv), pageSize);
    if (cover == nullptr || cover->opaqueRows.empty())
        return nullptr;
    // A turned picture's rows cross rows of its picture in all but the shortest of its rows, which hide next to
    // nothing.
    const Vector2 one = corners[1].position - corners[0].position;
    const Vector2 other = corners[2].position - corners[0].position;
    // Solving for the change of uv.y along x gives the texel rows crossed per pixel to the right.
    // A determinant of zero makes the quotient infinite or NaN, but the test below looks at the
    // determinant first and refuses the triangle.
    const float determinant = one.x * other.y - other.x * one.y;
    const float rowsPerPixel =
        ((corners[1].uv.y - corners[0].uv.y) * other.y - (corners[2].uv.y - corners[0].uv.y) * one.y) / determinant *
        pageSize.y;
    // PixelsOnColumns refuses a row that strays more than Upright over its whole width. At this
    // slope it would refuse any row wider than the two margins and two pixels, so the triangle is
    // dropped before its rows are walked.
    if (std::abs(determinant) < 1e-6f || std::abs(rowsPerPixel) * (2 * HidingMargin + 2) > Upright)
        return nullptr;
    return cover;
}

// Calls `hides` with a row, its first pixel and the end past its last, at most once per row.
void SoftwareBackend::ForEachHidingRun(std::span<const Vertex, 3> corners, const DrawList::Batch& batch, Rect area,
                                       const std::function<void(int, int, int)>& hides) const
{
    constexpr float Margin = HidingMargin;

    Vector2 pageSize;
    const Cover* cover = HidingCover(corners, batch, pageSize);
    if (cover == nullptr || !area.Overlaps(BoundsOf(corners, &Vertex::position)))
        return;
    const Pixels pixels = {static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                           static_cast<int>(std::ceil(area.XMax())), static_cast<int>(std::ceil(area.YMax()))};
    const RowsOf rows({corners[0], corners[1], corners[2]}, pixels);
    for (int y = rows.first; y < rows.end; ++y)
    {
        const RowCrossing row = rows.At(y);
        const int begin = FirstPixel(row.left.position.x, pixels.left, pixels.right);
        const int end = FirstPixel(row.right.position.x, pixels.left, pixels.right);
        const int texelRow = TexelRowOf(row, pageSize);
        int first = std::numeric_limits<int>::min();
        int last = std::numeric_limits<int>::max();
        // A sample mixes texelRow and the row above it, and one more row on either side is asked
        // to be opaque too. Runs of 10 to 40, 12 to 40, 12 to 38 and 12 to 40, ends excluded,
        // leave texels 12 to 37.
        for (int at = texelRow - 1; at <= texelRow + 2; ++at)
        {
            if (at < cover->corner.y || at >= cover->corner.y + cover->size.y)
            {
                // Nothing is known of a row off the picture, so the wanted columns are put beyond
                // any page and this row of pixels yields no run.
                first = last;
                break;
            }
            const auto [runFirst, runEnd] = cover->opaqueRows[at - cover->corner.y];
            first = std::max(first, runFirst);
            last = std::min(last, runEnd - 1);
        }
        // The texels that a pixel's sample mixes lie within the run, from its first to its last.
        const float from = static_cast<float>(first) + Margin;
        const float to = static_cast<float>(last) - 1 - Margin;
        if (from > to)
            continue;
        // A turned picture's row crosses rows of its picture, and hides nothing known.
        const auto within = PixelsOnColumns(row, begin, end, pageSize, from, to);
        if (!within)
            continue;
        // The unrounded ends are rounded inwards before the margin is taken off: 4.3 to 20.6
        // becomes 5 plus the margin to 20 less it. The pair {1, 0}, which stands for no pixels,
        // fails the comparison below.
        const float low = std::max(static_cast<float>(begin), std::ceil(within->first) + Margin);
        const float high = std::min(static_cast<float>(end - 1), std::floor(within->second) - Margin);
        if (low <= high)
            hides(y, static_cast<int>(low), static_cast<int>(high) + 1);
    }
}

// Falls back to the triangle's own bounds whenever the cover or the map is lacking, as too large
// an answer leaves nothing out. It is empty when the picture shows nothing.
Rect SoftwareBackend::PaintedBounds(std::span<const Vertex, 3> corners, int page) const
{
    const Rect bounds = BoundsOf(corners, &Vertex::position);
    const auto found = _pages.find(page);
    if (found == _pages.end())
        return bounds;
    const Vector2 pageSize = {static_cast<float>(found->second.width), static_cast<float>(found->second.height)};
    const Cover* cover = CoverOf(page, BoundsOf(corners, &Vertex::uv), pageSize);
    if (cover == nullptr)
        return bounds;
    if (cover->content.IsEmpty())
        return {};
    const std::optional<TexelsOnScreen> toScreen = TexelsOnScreen::Of(corners, pageSize);
    if (!toScreen)
        return bounds;
    // A sample mixes texels up to one away, so the content reaches one texel further.
    const Rect content = cover->content.Expanded(1);
    // The map may turn or mirror the picture, so any corner of the content can end up outermost,
    // and all four are mapped.
    Vector2 min = (*toScreen)(content.Min());
    Vector2 max = min;
    for (const Vector2 point : {Vector2{content.XMax(), content.y}, Vector2{content.x, content.YMax()}, content.Max()})
    {
        min = Min(min, (*toScreen)(point));
        max = Max(max, (*toScreen)(point));
    }
    Rect painted = Rect::FromMinMax(min, max);
    // And within the circle round the content, which a turned picture keeps.
    const Vector2 centre = (*toScreen)(cover->centre);
    // One texel away along both axes is about 1.41 on the diagonal, which 1.5 covers;
    // PixelsNearCircle allows the same.
    const Vector2 reach = toScreen->Reach(cover->radius + 1.5f);
    painted = painted.Intersection(Rect::FromMinMax(centre - reach, centre + reach));
    // Rounding on the way is made up for by a pixel all round.
    painted = painted.Expanded(1).Intersection(bounds);
    return painted.IsEmpty() ? Rect{} : painted;
}

// The runs may hold pixels that turn out transparent. A negative page means that no picture
// narrows the triangle's bounds.
void SoftwareBackend::ForEachPaintedRun(std::span<const Vertex, 3> corners, int page, Rect area,
                                        const std::function<void(int, int, int)>& paints) const
{
    const Rect bounds = page < 0 ? BoundsOf(corners, &Vertex::position) : PaintedBounds(corners, page);
    const Rect inside = bounds.Intersection(area);
    if (inside.IsEmpty())
        return;
    const Pixels pixels = {static_cast<int>(std::floor(inside.x)), static_cast<int>(std::floor(inside.y)),
                           static_cast<int>(std::ceil(inside.XMax())), static_cast<int>(std::ceil(inside.YMax()))};
    const Cover* cover = nullptr;
    std::optional<TexelsOnScreen> toScreen;
    if (const auto found = _pages.find(page); found != _pages.end())
    {
        const Vector2 pageSize = {static_cast<float>(found->second.width), static_cast<float>(found->second.height)};
        cover = CoverOf(page, BoundsOf(corners, &Vertex::uv), pageSize);
        toScreen = TexelsOnScreen::Of(corners, pageSize);
    }
    const RowsOf rows({corners[0], corners[1], corners[2]}, pixels);
    for (int y = rows.first; y < rows.end; ++y)
    {
        const auto [left, right] = rows.At(y);
        // A pixel belongs to the row if its middle does: edges at 2.5 and 5.5 give pixels 2 to 4,
        // and a neighbour starting at 5.5 begins with pixel 5.
        int begin = FirstPixel(left.position.x, pixels.left, pixels.right);
        int end = FirstPixel(right.position.x, pixels.left, pixels.right);
        if (cover != nullptr && toScreen)
        {
            // Only pixels whose middle lies within the circle round the content may show some of it.
            const auto near = PixelsNearCircle(*toScreen, cover->centre, cover->radius, y, pixels.left, pixels.right);
            if (!near)
                continue;
            // The circle can only narrow the triangle's own run, and may leave begin at or past
            // end, which the test below drops.
            begin = std::max(begin, near->first);
            end = std::min(end, near->second);
        }
        if (begin < end)
            paints(y, begin, end);
    }
}

}
