#include "engine/render/software_backend.h"

#include "engine/render/atlas.h"
#include "engine/render/painting_bands.h"
#include "engine/render/software_spans.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>

namespace Tumbletile
{
using namespace SoftwarePainting;

namespace
{

/// Of a picture on a page, the texels of each row from `top`, in the page's columns, that are not transparent.
struct ShownRows
{
    int top = 0;
    const std::vector<std::pair<int, int>>* rows = nullptr;

    /// Where the four rows round `row` show something, [first, end): none when they lie off the picture.
    std::optional<std::pair<int, int>> Round(int row) const
    {
        if (rows == nullptr || row - 1 < top || row + 2 >= top + static_cast<int>(rows->size()))
            return std::nullopt;
        std::pair<int, int> shown = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        for (int at = row - 1; at <= row + 2; ++at)
        {
            const auto [first, end] = (*rows)[at - top];
            if (first < end)
                shown = {std::min(shown.first, first), std::max(shown.second, end)};
        }
        return shown;
    }
};

/// What is known of a triangle's picture: what shows of its rows, where it is clear, and the circle round what shows.
struct KnownPicture
{
    ShownRows rows;
    ClearSquares clear;
    std::optional<TexelsOnScreen> toScreen;
    Vector2 centre = {};
    float radius = 0;
};

/// For each pixel of an area, the number in painting order of the last triangle that paints it opaque, so that what
/// comes before it need not be painted there. Empty when nothing is known.
struct Hiding
{
    Pixels box = {};
    /// The area's pixels, row after row, in the memory that the plan keeps for them: null when nothing is known.
    int* hidden = nullptr;

    Hidden In(int y) const
    {
        if (hidden == nullptr)
            return {};
        return {hidden + (y - box.bottom) * (box.right - box.left), box.left};
    }
};

/// The part of an area's map that holds its rows from `low` to `high`, y up: empty where it holds none of them.
std::span<int> MapRows(const Hiding& hiding, int low, int high)
{
    const int bottom = std::max(hiding.box.bottom, low);
    const int top = std::min(hiding.box.top, high);
    if (hiding.hidden == nullptr || bottom >= top)
        return {};
    const int width = hiding.box.right - hiding.box.left;
    return {hiding.hidden + (bottom - hiding.box.bottom) * width, static_cast<std::size_t>((top - bottom) * width)};
}

/// How an area starts: on the background, from the underlay, or with the lowest triangles, which the underlay then
/// keeps.
enum class Start
{
    Background,
    Underlay,
    Keeping,
};

/// What the painting of a frame's areas shares: where each triangle lies, what shows of its picture, and what hides
/// what in each area.
struct Plan
{
    std::vector<Rect> bounds;
    /// Of each triangle, what shows of its picture, where known.
    std::vector<KnownPicture> shown;
    std::vector<Hiding> hiding;
    /// Of each area that keeps its lowest triangles in the underlay, what hides what among them.
    std::vector<Hiding> hidingUnder;
    /// The pixels of `hiding` and of `hidingUnder`, area after area (`FitPixelMap`): a block for each area, as large
    /// as the area, came and went with the areas and left holes in the heap that kept its pages from the system. Each
    /// band of rows sets its own rows.
    UnsetPixelMap hiddenPixels;
    UnsetPixelMap hiddenUnderPixels;
    /// How each area starts.
    std::vector<Start> starts;

    /// What `hiding` and `hidingUnder` were found for: while it stays the same from frame to frame, so do they.
    struct HidingKey
    {
        /// A triangle that may hide what lies under it, by its number in painting order.
        struct Hider
        {
            std::size_t triangle;
            std::array<Vertex, 3> corners;
            int page;
            BlendMode blend;

            bool operator==(const Hider& other) const
            {
                return triangle == other.triangle && page == other.page && blend == other.blend &&
                       std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
            }
        };

        std::uint64_t knowledge = 0;
        Vector2Int size = {};
        std::vector<Rect> areas;
        std::vector<Start> starts;
        std::size_t under = 0;
        std::vector<Hider> hiders;

        bool operator==(const HidingKey&) const = default;
    };

    HidingKey hidingKey;
    /// The frame's own, which then takes the place of `hidingKey` where they differ: the memory of both serves frame
    /// after frame, since its triangles, a block as large as a frame's, were made and freed in each.
    HidingKey nextKey;
    /// Of each row of pixels from the bottom of the areas' bounds, the areas that cross it, from `rowAreas`:
    /// `rowStarts[row]` up to `rowStarts[row + 1]`. A row of a triangle that hides is looked for only in those.
    std::vector<std::size_t> rowStarts;
    std::vector<std::uint32_t> rowAreas;
    /// Of each row of the frame's areas from the lowest, how many of their pixels lie below it: where the bands part.
    std::vector<std::int64_t> pixelsBelow;
    /// For frames whose areas are too small to look for what hides what.
    std::vector<Hiding> nothingHidden;
    /// Whether samples are taken in groups side by side, or one by one as a check of that.
    bool sideBySide = true;
};

void PaintTriangle(Bitmap& target, const Pixels& area, const std::array<Vertex, 3>& corners, const Bitmap& page,
                   BlendMode mode, const Plan& plan, const Hiding& hiding, int triangle)
{
    // How far past what shows a sample may still reach it, in texels and pixels, against the rounding of the walk.
    constexpr float Margin = 1;

    static const KnownPicture unknown;
    const RowsOf rows(corners, area);
    const KnownPicture& known = plan.shown.empty() ? unknown : plan.shown[triangle];
    const ShownRows& shown = known.rows;
    const Vector2 pageSize = {static_cast<float>(page.width), static_cast<float>(page.height)};
    for (int y = rows.first; y < rows.end; ++y)
    {
        int from = area.left;
        int to = area.right;
        // Nothing shows outside the circle round what shows of the picture, however it is turned.
        if (known.toScreen)
        {
            const auto near = PixelsNearCircle(*known.toScreen, known.centre, known.radius, y, area.left, area.right);
            if (!near || near->first >= near->second)
                continue;
            std::tie(from, to) = *near;
        }
        const RowCrossing row = rows.At(y);
        const auto& [left, right] = row;
        // A round picture need not be painted where it is transparent, round its corners.
        // A turned picture's row crosses rows of its picture.
        if (shown.rows != nullptr && std::abs(right.uv.y - left.uv.y) * pageSize.y <= Upright)
        {
            if (const auto columns = shown.Round(TexelRowOf(row, pageSize)))
            {
                if (columns->first >= columns->second)
                    continue;
                const int begin = FirstPixel(left.position.x, area.left, area.right);
                const int end = FirstPixel(right.position.x, area.left, area.right);
                if (const auto pixels = PixelsOnColumns(row, begin, end, pageSize, columns->first - 1 - Margin,
                                                        columns->second + Margin))
                {
                    if (pixels->first > pixels->second)
                        continue;
                    from = std::max(from, static_cast<int>(std::max(std::floor(pixels->first) - Margin, -1e6f)));
                    to = std::min(to, static_cast<int>(std::min(std::ceil(pixels->second) + Margin, 1e6f)) + 1);
                }
            }
        }
        PaintSpan(target.pixels.data() + (target.height - 1 - y) * target.width, area, left, right, page, mode,
                  hiding.In(y), triangle, from, to, known.clear, plan.sideBySide);
    }
}

Pixels PixelsOf(Rect area, const Bitmap& target)
{
    return {std::max(0, static_cast<int>(area.x)), std::max(0, static_cast<int>(area.y)),
            std::min(target.width, static_cast<int>(area.XMax())),
            std::min(target.height, static_cast<int>(area.YMax()))};
}

}

Bitmap SoftwareBackend::Paint(const DrawList& list, Atlas& atlas, Vector2Int size)
{
    UpdatePages(atlas);
    Bitmap target = Bitmap::Blank(size);
    PaintArea(list, target, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    return target;
}

namespace
{

/// Which triangles, in painting order, an area is painted with, and whether on the background or over what it holds.
struct PaintedLayers
{
    std::size_t first = 0;
    std::size_t end = std::numeric_limits<std::size_t>::max();
    bool onBackground = true;
};

void PaintRows(const std::map<int, Bitmap>& pages, const DrawList& list, const Plan& plan, const Hiding& hiding,
               Bitmap& target, Rect area, PaintedLayers layers)
{
    const Pixels pixels = PixelsOf(area, target);
    const Pixel background = Opaque | list.Background().ToRgba() >> 8;
    for (int y = pixels.bottom; y < pixels.top && layers.onBackground; ++y)
    {
        Pixel* row = target.pixels.data() + (target.height - 1 - y) * target.width;
        std::fill(row + pixels.left, row + pixels.right, background);
    }
    const auto corner = [&](int index) { return list.Vertices()[list.Indices()[index]]; };
    const Rect inside = {static_cast<float>(pixels.left), static_cast<float>(pixels.bottom),
                         static_cast<float>(pixels.right - pixels.left),
                         static_cast<float>(pixels.top - pixels.bottom)};
    // What comes before the lowest of the triangles that hide each pixel shows nowhere in the area.
    int lowestHidden = -1;
    if (hiding.hidden != nullptr && pixels.left < pixels.right)
    {
        lowestHidden = std::numeric_limits<int>::max();
        for (int y = pixels.bottom; y < pixels.top && lowestHidden >= 0; ++y)
        {
            const Hidden row = hiding.In(y);
            for (int x = pixels.left; x < pixels.right; ++x)
                lowestHidden = std::min(lowestHidden, row.At(x));
        }
    }
    int triangle = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        const Bitmap& page = pages.at(batch.page);
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
        {
            const auto number = static_cast<std::size_t>(triangle);
            if (number >= layers.first && number < layers.end && triangle >= lowestHidden &&
                inside.Overlaps(plan.bounds[triangle]))
                PaintTriangle(target, pixels, {corner(i), corner(i + 1), corner(i + 2)}, page, batch.blend, plan,
                              hiding, triangle);
        }
    }
}

}

void SoftwareBackend::PaintArea(const DrawList& list, Bitmap& target, Rect area)
{
    PaintAreas(list, target, std::span(&area, 1));
}

void SoftwareBackend::PaintAreas(const DrawList& list, Bitmap& target, std::span<const Rect> areas)
{
    // What small areas would save is not worth looking for.
    constexpr float HidingArea = 64 * 64;
    _lastBands = 1;
    if (areas.empty())
        return;
    // The triangles from the first that paint as in the frame before, whose pixels the underlay may hold.
    const std::size_t under =
        _skipsUnseen ? _underlay.Prepare(list, {target.width, target.height}, _repaintedSince) : 0;
    _repaintedSince.clear();
    // The plan's memory serves frame after frame, as a new one would ask the system for pages each time.
    static thread_local Plan kept;
    // A reference, so that the bands of rows below see this thread's plan.
    Plan& plan = kept;
    plan.sideBySide = _skipsUnseen;
    plan.bounds.clear();
    plan.shown.clear();
    // An area starts from the underlay where it knows every pixel; where it does not, its lowest triangles are painted
    // first and kept there.
    plan.starts.assign(areas.size(), Start::Background);
    for (std::size_t index = 0; under > 0 && index < areas.size(); ++index)
    {
        const Pixels box = PixelsOf(areas[index], target);
        plan.starts[index] =
            _underlay.Knows(box.left, box.bottom, box.right, box.top) ? Start::Underlay : Start::Keeping;
    }
    _copiedAreas = static_cast<std::size_t>(std::ranges::count(plan.starts, Start::Underlay));
    const auto corner = [&](int index) { return list.Vertices()[list.Indices()[index]]; };
    for (const DrawList::Batch& batch : list.Batches())
    {
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3)
        {
            const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
            plan.bounds.push_back(BoundsOf(corners, &Vertex::position));
        }
    }
    // Those that every area takes from the underlay are not painted.
    const std::size_t painted =
        std::ranges::all_of(plan.starts, [](Start start) { return start == Start::Underlay; }) ? under : 0;
    // What shows of the larger pictures, whose transparent corners are then left alone.
    constexpr float RoundPicture = 16;
    plan.shown.resize(plan.bounds.size());
    if (_skipsUnseen)
    {
        std::size_t triangle = 0;
        for (const DrawList::Batch& batch : list.Batches())
        {
            const auto page = _pages.find(batch.page);
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
            {
                const Rect bounds = plan.bounds[triangle];
                if (triangle < painted || bounds.width < RoundPicture || bounds.height < RoundPicture ||
                    page == _pages.end() ||
                    !std::ranges::any_of(areas, [&](Rect area) { return area.Overlaps(bounds); }))
                    continue;
                const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
                const Vector2 pageSize = {static_cast<float>(page->second.width),
                                          static_cast<float>(page->second.height)};
                if (const Cover* cover = CoverOf(batch.page, BoundsOf(corners, &Vertex::uv), pageSize))
                {
                    KnownPicture& known = plan.shown[triangle];
                    known.rows = {cover->corner.y, &cover->shownRows};
                    if (!cover->clearSquares.empty())
                        known.clear = {cover->corner, cover->size, cover->clearSquares.data(), cover->squaresWide};
                    known.toScreen = TexelsOnScreen::Of(corners, pageSize);
                    known.centre = cover->centre;
                    known.radius = cover->radius;
                }
            }
        }
    }
    Rect all = areas.front();
    float total = 0;
    for (const Rect area : areas)
    {
        all = Rect::FromMinMax(Min(all.Min(), area.Min()), Max(all.Max(), area.Max()));
        total += area.width * area.height;
    }
    // What hides what in each area: the same as in the frame before while the areas and the triangles that may hide
    // something are.
    Plan::HidingKey& key = plan.nextKey;
    const Pixels box = PixelsOf(all, target);
    const Rect inside = {static_cast<float>(box.left), static_cast<float>(box.bottom),
                         static_cast<float>(box.right - box.left), static_cast<float>(box.top - box.bottom)};
    const bool findsHiding = _skipsUnseen && total >= HidingArea;
    if (findsHiding)
    {
        key.knowledge = _knowledge;
        key.size = {target.width, target.height};
        key.areas.assign(areas.begin(), areas.end());
        key.starts = plan.starts;
        key.under = under;
        key.hiders.clear();
        std::size_t triangle = 0;
        for (const DrawList::Batch& batch : list.Batches())
        {
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
            {
                if (triangle < painted || inside.IsEmpty() || !inside.Overlaps(plan.bounds[triangle]))
                    continue;
                const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
                if (Vector2 pageSize; HidingCover(corners, batch, pageSize) != nullptr)
                    key.hiders.push_back({triangle, corners, batch.page, batch.blend});
            }
        }
    }
    // Frames that find none keep what the last that did found, for the next.
    plan.nothingHidden.resize(areas.size());
    const bool findsHidingAnew = findsHiding && key != plan.hidingKey;
    if (findsHidingAnew)
    {
        plan.hiding.assign(areas.size(), {});
        plan.hidingUnder.assign(areas.size(), {});
        std::vector<std::size_t> starts(areas.size() + 1, 0);
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            const Pixels area = PixelsOf(areas[index], target);
            plan.hiding[index].box = area;
            starts[index + 1] = starts[index] + static_cast<std::size_t>(std::max(0, area.right - area.left)) *
                                                    static_cast<std::size_t>(std::max(0, area.top - area.bottom));
        }
        FitPixelMap(plan.hiddenPixels, starts.back());
        if (std::ranges::find(plan.starts, Start::Keeping) != plan.starts.end())
            FitPixelMap(plan.hiddenUnderPixels, starts.back());
        else
            plan.hiddenUnderPixels = {};
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            if (starts[index + 1] > starts[index])
                plan.hiding[index].hidden = plan.hiddenPixels.data() + starts[index];
        }
        // Most of the areas of a frame are a few rows high, scattered down the screen.
        const int rows = std::max(0, box.top - box.bottom);
        plan.rowStarts.assign(static_cast<std::size_t>(rows) + 1, 0);
        for (const Hiding& hiding : plan.hiding)
        {
            for (int y = std::max(hiding.box.bottom, box.bottom); y < std::min(hiding.box.top, box.top); ++y)
                ++plan.rowStarts[static_cast<std::size_t>(y - box.bottom) + 1];
        }
        for (std::size_t row = 1; row < plan.rowStarts.size(); ++row)
            plan.rowStarts[row] += plan.rowStarts[row - 1];
        plan.rowAreas.resize(plan.rowStarts.back());
        {
            std::vector<std::size_t> filled(plan.rowStarts.begin(), plan.rowStarts.end() - 1);
            for (std::size_t index = 0; index < areas.size(); ++index)
            {
                const Pixels& area = plan.hiding[index].box;
                for (int y = std::max(area.bottom, box.bottom); y < std::min(area.top, box.top); ++y)
                    plan.rowAreas[filled[static_cast<std::size_t>(y - box.bottom)]++] =
                        static_cast<std::uint32_t>(index);
            }
        }
        // The maps of an area whose lowest triangles are kept, which are painted first, hidden only by one another.
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            if (plan.starts[index] == Start::Keeping && plan.hiding[index].hidden != nullptr)
                plan.hidingUnder[index] = {plan.hiding[index].box, plan.hiddenUnderPixels.data() + starts[index]};
        }
        std::swap(plan.hidingKey, key);
    }
    // What hides what in the rows from `low` to `high`, found with the painting of those rows: each row's pixels are
    // hidden by the triangles that hide them, in the same order, whichever rows are found together.
    const auto findHiding = [&](int low, int high) {
        const Rect rows = {inside.x, static_cast<float>(low), inside.width, static_cast<float>(high - low)};
        // What hides an area's lowest triangles, once they have all been looked at.
        const auto keepHidingUnder = [&] {
            for (std::size_t index = 0; index < areas.size(); ++index)
            {
                if (plan.hidingUnder[index].hidden != nullptr)
                    std::ranges::copy(MapRows(plan.hiding[index], low, high),
                                      MapRows(plan.hidingUnder[index], low, high).begin());
            }
        };
        for (const Hiding& hiding : plan.hiding)
            std::ranges::fill(MapRows(hiding, low, high), -1);
        const std::vector<Plan::HidingKey::Hider>& hiders = plan.hidingKey.hiders;
        std::size_t next = 0;
        for (std::size_t triangle = 0; triangle < plan.bounds.size(); ++triangle)
        {
            if (under > 0 && triangle == under)
                keepHidingUnder();
            if (next == hiders.size() || hiders[next].triangle != triangle)
                continue;
            const Plan::HidingKey::Hider& one = hiders[next++];
            const bool lowest = triangle < under;
            const DrawList::Batch batch = {one.page, one.blend, 0, 3};
            ForEachHidingRun(one.corners, batch, rows, [&](int y, int first, int end) {
                if (y < low || y >= high)
                    return;
                const auto line = static_cast<std::size_t>(y - box.bottom);
                for (std::size_t at = plan.rowStarts[line]; at < plan.rowStarts[line + 1]; ++at)
                {
                    const std::size_t index = plan.rowAreas[at];
                    Hiding& hiding = plan.hiding[index];
                    const Pixels& area = hiding.box;
                    const int from = std::max(first, area.left);
                    const int to = std::min(end, area.right);
                    if (y < area.bottom || y >= area.top || from >= to ||
                        (lowest && plan.starts[index] == Start::Underlay))
                        continue;
                    int* const row = hiding.hidden + (y - area.bottom) * (area.right - area.left);
                    std::fill(row + (from - area.left), row + (to - area.left), static_cast<int>(triangle));
                }
            });
        }
        if (under > 0 && plan.bounds.size() == under)
            keepHidingUnder();
    };
    const std::vector<Hiding>& hidingIn = findsHiding ? plan.hiding : plan.nothingHidden;
    const std::vector<Hiding>& hidingUnderIn = findsHiding ? plan.hidingUnder : plan.nothingHidden;
    // Every area's rows, painted together in bands of rows side by side once the frame is large enough: each pixel is
    // still painted by one thread, with the same triangles in the same order, areas that overlap included.
    const auto paintRows = [&](int low, int high) {
        for (std::size_t index = 0; index < areas.size(); ++index)
        {
            const Pixels area = PixelsOf(areas[index], target);
            const int bottom = std::max(area.bottom, low);
            const int top = std::min(area.top, high);
            if (bottom >= top || area.left >= area.right)
                continue;
            const Rect rows = {static_cast<float>(area.left), static_cast<float>(bottom),
                               static_cast<float>(area.right - area.left), static_cast<float>(top - bottom)};
            const auto paint = [&](const Hiding& hiding, PaintedLayers layers) {
                PaintRows(_pages, list, plan, hiding, target, rows, layers);
            };
            switch (plan.starts[index])
            {
            case Start::Background:
                paint(hidingIn[index], {});
                break;
            case Start::Underlay:
                _underlay.CopyTo(target, area.left, bottom, area.right, top);
                paint(hidingIn[index], {.first = under, .onBackground = false});
                break;
            case Start::Keeping:
                paint(hidingUnderIn[index], {.end = under});
                _underlay.Keep(target, area.left, bottom, area.right, top);
                paint(hidingIn[index], {.first = under, .onBackground = false});
                break;
            }
        }
    };
    // Asked once: the library reads the count of processors from a file of the system each time.
    static const bool hasCores = std::thread::hardware_concurrency() > 1;
    const bool isLarge = total >= BandedShare * static_cast<float>(target.width) * static_cast<float>(target.height) &&
                         total >= 2 * BandPixels;
    const int bands =
        _paintsInBands && hasCores && isLarge ? std::clamp(static_cast<int>(total / BandPixels), 1, MostBands) : 1;
    _lastBands = bands;
    const auto paintBand = [&](int low, int high) {
        if (findsHidingAnew)
            findHiding(low, high);
        paintRows(low, high);
    };
    if (bands == 1)
    {
        paintBand(box.bottom, box.top);
        return;
    }
    // The bands hold alike shares of the areas' pixels, from row to row.
    std::vector<std::int64_t>& below = plan.pixelsBelow;
    below.assign(static_cast<std::size_t>(box.top - box.bottom) + 1, 0);
    for (const Rect area : areas)
    {
        const Pixels pixels = PixelsOf(area, target);
        for (int y = pixels.bottom; y < pixels.top; ++y)
            below[static_cast<std::size_t>(y - box.bottom) + 1] += std::max(0, pixels.right - pixels.left);
    }
    for (std::size_t row = 1; row < below.size(); ++row)
        below[row] += below[row - 1];
    const auto edge = [&](int band) {
        const std::int64_t share = below.back() * band / bands;
        return box.bottom + static_cast<int>(std::ranges::lower_bound(below, share) - below.begin());
    };
    PaintingBands::Run(bands, [&](int band) {
        paintBand(band == 0 ? box.bottom : edge(band), band + 1 == bands ? box.top : edge(band + 1));
    });
}

std::size_t SoftwareBackend::Underlay::Prepare(const DrawList& list, Vector2Int size,
                                               std::span<const RepaintedArea> repainted)
{
    const std::size_t alike = AlikeFromTheFirst(_before, list, repainted);
    _before.Assign(list);
    if (_pixels.width != size.x || _pixels.height != size.y)
    {
        _pixels = {};
        _known.clear();
        _triangles = 0;
    }
    if (_triangles > alike)
        _triangles = 0;
    if (_triangles > 0 && alike > _triangles)
    {
        _lowestHigher = _higherFor == 0 ? alike : std::min(_lowestHigher, alike);
        if (++_higherFor >= Settling)
            Restart(_lowestHigher);
    }
    else
        _higherFor = 0;
    if (_triangles == 0 && alike > 0 && alike == _lastAlike)
    {
        if (_pixels.width != size.x || _pixels.height != size.y)
        {
            _pixels = Bitmap::Blank(size);
            _known.assign(static_cast<std::size_t>(size.x) * size.y, 0);
        }
        Restart(alike);
    }
    _lastAlike = alike;
    return _triangles;
}

void SoftwareBackend::Underlay::Restart(std::size_t triangles)
{
    _triangles = triangles;
    _higherFor = 0;
    std::ranges::fill(_known, 0);
}

bool SoftwareBackend::Underlay::Knows(int left, int bottom, int right, int top) const
{
    for (int y = bottom; y < top; ++y)
    {
        const std::uint8_t* row = _known.data() + static_cast<std::size_t>(_pixels.height - 1 - y) * _pixels.width;
        if (right > left && std::memchr(row + left, 0, static_cast<std::size_t>(right - left)) != nullptr)
            return false;
    }
    return true;
}

void SoftwareBackend::Underlay::CopyTo(Bitmap& target, int left, int bottom, int right, int top) const
{
    if (left >= right)
        return;
    for (int y = bottom; y < top; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(_pixels.height - 1 - y) * _pixels.width;
        std::copy(_pixels.pixels.begin() + row + left, _pixels.pixels.begin() + row + right,
                  target.pixels.begin() + row + left);
    }
}

void SoftwareBackend::Underlay::Keep(const Bitmap& target, int left, int bottom, int right, int top)
{
    if (left >= right)
        return;
    for (int y = bottom; y < top; ++y)
    {
        const std::size_t row = static_cast<std::size_t>(_pixels.height - 1 - y) * _pixels.width;
        std::copy(target.pixels.begin() + row + left, target.pixels.begin() + row + right,
                  _pixels.pixels.begin() + row + left);
        std::fill(_known.begin() + row + left, _known.begin() + row + right, 1);
    }
}

}
