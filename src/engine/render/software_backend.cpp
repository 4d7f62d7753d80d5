#include "engine/render/software_backend.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <limits>
#include <thread>

namespace Tumbletile
{
namespace
{

using Vertex = DrawList::Vertex;
using Pixel = std::uint32_t;

constexpr Pixel Opaque = 0xFF000000;

/// `share` is in 0..256. Two channels are mixed at a time.
Pixel Mix(Pixel from, Pixel to, Pixel share)
{
    constexpr Pixel Even = 0x00FF00FF;
    const Pixel low = ((from & Even) * (256 - share) + (to & Even) * share) >> 8;
    const Pixel high = (from >> 8 & Even) * (256 - share) + (to >> 8 & Even) * share;
    return (low & Even) | (high & ~Even);
}

/// The page's colour between texels: `x` and `y` count 1/256 of a texel from the middle of the first.
Pixel SampleAt(const Bitmap& page, int x, int y)
{
    const Pixel* upper = page.pixels.data() + (y >> 8) * page.width + (x >> 8);
    const Pixel* lower = (y & 255) != 0 ? upper + page.width : upper;
    const int right = (x & 255) != 0 ? 1 : 0;
    return Mix(Mix(upper[0], upper[right], x & 255), Mix(lower[0], lower[right], x & 255), y & 255);
}

/// Walks a span's place on a page from pixel to pixel, in 1/65536 of a texel, as a filtering graphics card samples.
class TexelWalk
{
public:
    TexelWalk(const Bitmap& page, Vector2 uv, Vector2 uvPerPixel)
        : _x(ToFixed(uv.x * page.width - 0.5f)),
          _y(ToFixed(uv.y * page.height - 0.5f)),
          _stepX(ToFixed(uvPerPixel.x * page.width)),
          _stepY(ToFixed(uvPerPixel.y * page.height)),
          _lastX(std::int64_t{page.width - 1} << 16),
          _lastY(std::int64_t{page.height - 1} << 16)
    {
    }

    Pixel Next(const Bitmap& page)
    {
        const auto steps = [](std::int64_t fixed, std::int64_t last) {
            return static_cast<int>((std::clamp<std::int64_t>(fixed, 0, last) + 128) >> 8);
        };
        const Pixel texel = SampleAt(page, steps(_x, _lastX), steps(_y, _lastY));
        Skip();
        return texel;
    }

    /// Goes on to the next pixel without sampling this one, as `Next` would have.
    void Skip()
    {
        _x += _stepX;
        _y += _stepY;
    }

private:
    static std::int64_t ToFixed(float texels) { return std::llround(static_cast<double>(texels) * 65536); }

    std::int64_t _x;
    std::int64_t _y;
    std::int64_t _stepX;
    std::int64_t _stepY;
    std::int64_t _lastX;
    std::int64_t _lastY;
};

Pixel Blend(Pixel under, Pixel texel, Color tint, BlendMode mode)
{
    const float alpha = static_cast<float>(texel >> 24) / 255 * std::clamp(tint.a, 0.0f, 1.0f);
    const float kept = mode == BlendMode::Additive ? 1 : 1 - alpha;
    const auto channel = [&](int shift, float factor) {
        const float added = (texel >> shift & 255) * std::clamp(factor, 0.0f, 1.0f) * alpha;
        return static_cast<Pixel>(std::min((under >> shift & 255) * kept + added + 0.5f, 255.0f)) << shift;
    };
    return Opaque | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
}

/// Where the edge from `low` up to `high` is at that height.
Vertex Crossing(const Vertex& low, const Vertex& high, float y)
{
    const float t = (y - low.position.y) / (high.position.y - low.position.y);
    return {low.position + (high.position - low.position) * t, low.uv + (high.uv - low.uv) * t,
            LerpUnclamped(low.color, high.color, t)};
}

/// Whole pixels, y up: columns `left` to `right` and rows `bottom` to `top`, the ends excluded.
struct Pixels
{
    int left;
    int bottom;
    int right;
    int top;
};

/// The first pixel whose middle is not before the edge, within `first` and `end`. Triangles that share an edge thus
/// share no pixel.
int FirstPixel(float edge, int first, int end)
{
    return static_cast<int>(
        std::fmin(std::fmax(std::ceil(edge - 0.5f), static_cast<float>(first)), static_cast<float>(end)));
}

/// Over a plain white tint the texel's own colour is painted, with integers: what `Blend` gives for it.
Pixel BlendUntinted(Pixel under, Pixel texel)
{
    const Pixel alpha = texel >> 24;
    if (alpha == 255)
        return texel;
    const auto channel = [&](int shift) {
        const Pixel mixed = (under >> shift & 255) * (255 - alpha) + (texel >> shift & 255) * alpha;
        return (mixed * 2 + 255) / 510 << shift;
    };
    return Opaque | channel(16) | channel(8) | channel(0);
}

/// What `Blend` does with a white texel under that tint, in fixed point: each channel keeps a share of what lies under
/// it and adds its own.
class PlainColour
{
public:
    PlainColour(Color tint, BlendMode mode)
    {
        const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
        _kept = Fixed(mode == BlendMode::Additive ? 1 : 1 - alpha);
        const float channels[] = {tint.r, tint.g, tint.b};
        for (int channel = 0; channel < 3; ++channel)
            _added[channel] = Fixed(255 * std::clamp(channels[channel], 0.0f, 1.0f) * alpha + 0.5f);
    }

    Pixel Over(Pixel under) const
    {
        const auto channel = [&](int shift, int index) {
            return std::min<Pixel>(((under >> shift & 255) * _kept + _added[index]) >> 16, 255) << shift;
        };
        return Opaque | channel(16, 0) | channel(8, 1) | channel(0, 2);
    }

private:
    static Pixel Fixed(float value) { return static_cast<Pixel>(std::lround(value * 65536)); }

    Pixel _kept;
    Pixel _added[3];
};

/// The pixels of a row that a later triangle paints opaque, each with the number in painting order of the last one
/// that does: nothing that comes before it shows there. None when nothing is known to hide anything.
class Hidden
{
public:
    Hidden() = default;
    Hidden(const int* row, int left) : _row(row), _left(left) {}

    bool Hides(int x, int triangle) const { return _row != nullptr && _row[x - _left] > triangle; }

private:
    const int* _row = nullptr;
    int _left = 0;
};

void PaintSpan(Pixel* row, const Pixels& area, const Vertex& left, const Vertex& right, const Bitmap& page,
               BlendMode mode, Hidden hidden, int triangle)
{
    const int end = FirstPixel(right.position.x, area.left, area.right);
    const int begin = FirstPixel(left.position.x, area.left, area.right);
    if (begin >= end)
        return;
    const float width = right.position.x - left.position.x;
    const float first = (begin + 0.5f - left.position.x) / width;
    TexelWalk texels(page, left.uv + (right.uv - left.uv) * first, (right.uv - left.uv) / width);
    // Most pictures are painted as they are: their tint is plain white.
    const bool untinted = mode == BlendMode::Normal && left.color == right.color && left.color.r >= 1 &&
                          left.color.g >= 1 && left.color.b >= 1 && left.color.a >= 1;
    if (untinted)
    {
        for (int x = begin; x < end; ++x)
        {
            if (hidden.Hides(x, triangle))
            {
                texels.Skip();
                continue;
            }
            const Pixel texel = texels.Next(page);
            if ((texel & Opaque) != 0)
                row[x] = BlendUntinted(row[x], texel);
        }
        return;
    }
    // A plain colour, such as a dim, is a white picture under one tint: the same blend in each pixel, with integers.
    const bool plainTint = left.color == right.color;
    const PlainColour plain(left.color, mode);
    for (int x = begin; x < end; ++x)
    {
        if (hidden.Hides(x, triangle))
        {
            texels.Skip();
            continue;
        }
        const Pixel texel = texels.Next(page);
        if ((texel & Opaque) == 0)
            continue;
        if (plainTint && texel == 0xFFFFFFFF)
            row[x] = plain.Over(row[x]);
        else if (plainTint)
            row[x] = Blend(row[x], texel, left.color, mode);
        else
        {
            const float t = (x + 0.5f - left.position.x) / width;
            row[x] = Blend(row[x], texel, LerpUnclamped(left.color, right.color, t), mode);
        }
    }
}

/// Where a triangle crosses the middle of a row of pixels.
struct RowCrossing
{
    Vertex left;
    Vertex right;
};

/// A triangle's corners from the lowest up, and the rows whose middles it covers within the area.
class RowsOf
{
public:
    RowsOf(std::array<Vertex, 3> corners, const Pixels& area)
    {
        std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
        _corners = corners;
        first = FirstPixel(corners[0].position.y, area.bottom, area.top);
        end = FirstPixel(corners[2].position.y, area.bottom, area.top);
    }

    RowCrossing At(int y) const
    {
        const auto& [low, middle, high] = _corners;
        const float height = y + 0.5f;
        Vertex left = Crossing(low, high, height);
        Vertex right = height < middle.position.y ? Crossing(low, middle, height) : Crossing(middle, high, height);
        if (right.position.x < left.position.x)
            std::swap(left, right);
        return {left, right};
    }

    int first;
    int end;

private:
    std::array<Vertex, 3> _corners;
};

void PaintTriangle(Bitmap& target, const Pixels& area, const std::array<Vertex, 3>& corners, const Bitmap& page,
                   BlendMode mode, const std::vector<int>& hidden, int triangle)
{
    const RowsOf rows(corners, area);
    const int width = area.right - area.left;
    for (int y = rows.first; y < rows.end; ++y)
    {
        const auto [left, right] = rows.At(y);
        const Hidden hiddenHere =
            hidden.empty() ? Hidden() : Hidden(hidden.data() + (y - area.bottom) * width, area.left);
        PaintSpan(target.pixels.data() + (target.height - 1 - y) * target.width, area, left, right, page, mode,
                  hiddenHere, triangle);
    }
}

Pixels PixelsOf(Rect area, const Bitmap& target)
{
    return {std::max(0, static_cast<int>(area.x)), std::max(0, static_cast<int>(area.y)),
            std::min(target.width, static_cast<int>(area.XMax())),
            std::min(target.height, static_cast<int>(area.YMax()))};
}

}

std::vector<RepaintedArea> SoftwareBackend::UpdatePages(Atlas& atlas)
{
    std::vector<PagePainter::Patch> patches;
    for (const Atlas::Upload& upload : atlas.TakeUploads())
        patches.push_back({upload.page, atlas.PageSize(upload.page), upload.corner, upload.Pixels()});
    return UpdatePages(atlas, patches);
}

std::vector<RepaintedArea> SoftwareBackend::UpdatePages(const Atlas& atlas, std::span<const PagePainter::Patch> patches)
{
    std::vector<RepaintedArea> repainted;
    std::erase_if(_pages, [&](const auto& item) { return !atlas.HasPage(item.first); });
    std::erase_if(_opaqueRuns, [&](const auto& item) { return !atlas.HasPage(item.first); });
    for (const auto& [number, pageSize, corner, picture] : patches)
    {
        // A draft is painted small, and its page with it, until the picture in full takes its place.
        Bitmap& page = _pages[number];
        if (page.width != pageSize.x || page.height != pageSize.y)
        {
            page = Bitmap::Blank(pageSize);
            _opaqueRuns.erase(number);
        }
        for (int y = 0; y < picture.height; ++y)
        {
            std::copy_n(picture.pixels.begin() + y * picture.width, picture.width,
                        page.pixels.begin() + (corner.y + y) * page.width + corner.x);
        }
        NoteOpaqueRuns(number, corner, picture);
        const Vector2 size = pageSize.ToFloat();
        repainted.push_back(
            {number, {corner.x / size.x, corner.y / size.y, picture.width / size.x, picture.height / size.y}});
    }
    return repainted;
}

Bitmap SoftwareBackend::Paint(const DrawList& list, Atlas& atlas, Vector2Int size)
{
    UpdatePages(atlas);
    Bitmap target = Bitmap::Blank(size);
    PaintArea(list, target, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    return target;
}

void SoftwareBackend::PaintArea(const DrawList& list, Bitmap& target, Rect area) const
{
    // A large area, such as a whole screen, is painted in bands of rows side by side: each pixel is still painted by
    // the same triangles in the same order.
    constexpr float LargeArea = 256 * 256;
    const int bands = static_cast<int>(std::min(std::thread::hardware_concurrency(), 4U));
    if (bands > 1 && area.width * area.height >= LargeArea && area.height >= static_cast<float>(bands))
    {
        std::vector<std::future<void>> painting;
        const float bottom = std::floor(area.y);
        const float top = std::ceil(area.YMax());
        for (int band = 0; band < bands; ++band)
        {
            const float low = std::floor(bottom + (top - bottom) * band / bands);
            const float high = band + 1 == bands ? top : std::floor(bottom + (top - bottom) * (band + 1) / bands);
            const Rect rows = {area.x, low, area.width, high - low};
            painting.push_back(std::async(std::launch::async, [&, rows] { PaintRows(list, target, rows); }));
        }
        for (auto& band : painting)
            band.get();
        return;
    }
    PaintRows(list, target, area);
}

void SoftwareBackend::NoteOpaqueRuns(int page, Vector2Int corner, const Bitmap& picture)
{
    // Only a picture of some size hides enough to be worth knowing.
    constexpr int LongRun = 8;

    std::vector<OpaqueRuns>& runs = _opaqueRuns[page];
    const Rect place = {static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(picture.width),
                        static_cast<float>(picture.height)};
    std::erase_if(runs, [&](const OpaqueRuns& other) {
        return place.Overlaps({static_cast<float>(other.corner.x), static_cast<float>(other.corner.y),
                               static_cast<float>(other.size.x), static_cast<float>(other.size.y)});
    });
    OpaqueRuns found{corner, {picture.width, picture.height}, {}};
    int longest = 0;
    for (int y = 0; y < picture.height; ++y)
    {
        const Pixel* row = picture.pixels.data() + y * picture.width;
        std::pair<int, int> best = {0, 0};
        for (int x = 0; x < picture.width;)
        {
            if (row[x] >> 24 != 255)
            {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width && row[x] >> 24 == 255)
                ++x;
            if (x - start > best.second - best.first)
                best = {start, x};
        }
        longest = std::max(longest, best.second - best.first);
        found.rows.emplace_back(corner.x + best.first, corner.x + best.second);
    }
    if (longest >= LongRun)
        runs.push_back(std::move(found));
}

const SoftwareBackend::OpaqueRuns* SoftwareBackend::OpaqueRunsOf(int page, Rect texels) const
{
    const auto found = _opaqueRuns.find(page);
    if (found == _opaqueRuns.end())
        return nullptr;
    for (const OpaqueRuns& runs : found->second)
    {
        if (runs.corner.x <= texels.x && runs.corner.y <= texels.y && texels.XMax() <= runs.corner.x + runs.size.x &&
            texels.YMax() <= runs.corner.y + runs.size.y)
            return &runs;
    }
    return nullptr;
}

/// For each pixel of the area, the number in painting order of the last triangle that paints it opaque, whatever lies
/// under it; -1 where none does. Only upright pictures count, whose rows are rows of their picture.
std::vector<int> SoftwareBackend::HiddenBelow(const DrawList& list, Rect area) const
{
    // A triangle smaller than this hides too little to be worth looking at.
    constexpr float SmallestHiding = 8;
    // How far from a row's edge a sample keeps, in texels and pixels, against the rounding of the walk.
    constexpr float Margin = 1;

    const Pixels pixels = {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.XMax()),
                           static_cast<int>(area.YMax())};
    const int width = pixels.right - pixels.left;
    std::vector<int> hidden(static_cast<std::size_t>(width) * (pixels.top - pixels.bottom), -1);
    const auto corner = [&](int index) { return list.Vertices()[list.Indices()[index]]; };
    int triangle = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        const bool normal = batch.blend == BlendMode::Normal;
        const Bitmap& page = _pages.at(batch.page);
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
        {
            const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
            if (!normal || std::ranges::any_of(corners, [](const Vertex& one) { return one.color.a < 1; }))
                continue;
            const Vector2 min = Min(Min(corners[0].position, corners[1].position), corners[2].position);
            const Vector2 max = Max(Max(corners[0].position, corners[1].position), corners[2].position);
            const Rect bounds = Rect::FromMinMax(min, max);
            if (bounds.width < SmallestHiding || bounds.height < SmallestHiding || !area.Overlaps(bounds))
                continue;
            const Vector2 pageSize = {static_cast<float>(page.width), static_cast<float>(page.height)};
            const Vector2 uvMin = Min(Min(corners[0].uv, corners[1].uv), corners[2].uv) * pageSize;
            const Vector2 uvMax = Max(Max(corners[0].uv, corners[1].uv), corners[2].uv) * pageSize;
            const OpaqueRuns* runs = OpaqueRunsOf(batch.page, Rect::FromMinMax(uvMin, uvMax));
            if (runs == nullptr)
                continue;
            const RowsOf rows(corners, pixels);
            for (int y = rows.first; y < rows.end; ++y)
            {
                const auto [left, right] = rows.At(y);
                const int begin = FirstPixel(left.position.x, pixels.left, pixels.right);
                const int end = FirstPixel(right.position.x, pixels.left, pixels.right);
                const float spanWidth = right.position.x - left.position.x;
                // A turned picture's row crosses rows of its picture.
                if (begin >= end || std::abs(right.uv.y - left.uv.y) * pageSize.y > 0.01f)
                    continue;
                const int texelRow = static_cast<int>(std::floor(left.uv.y * pageSize.y - 0.5f));
                int first = std::numeric_limits<int>::min();
                int last = std::numeric_limits<int>::max();
                for (int row = texelRow - 1; row <= texelRow + 2; ++row)
                {
                    if (row < runs->corner.y || row >= runs->corner.y + runs->size.y)
                    {
                        first = last;
                        break;
                    }
                    const auto [runFirst, runEnd] = runs->rows[row - runs->corner.y];
                    first = std::max(first, runFirst);
                    last = std::min(last, runEnd - 1);
                }
                // The texels that a pixel's sample mixes lie within the run: from its first to its last.
                const float from = static_cast<float>(first) + Margin;
                const float to = static_cast<float>(last) - 1 - Margin;
                if (from > to)
                    continue;
                const auto texelAt = [&](float x) {
                    const float t = (x + 0.5f - left.position.x) / spanWidth;
                    return (left.uv.x + (right.uv.x - left.uv.x) * t) * pageSize.x - 0.5f;
                };
                const float atBegin = texelAt(static_cast<float>(begin));
                const float perPixel = texelAt(static_cast<float>(begin + 1)) - atBegin;
                float low = static_cast<float>(begin);
                float high = static_cast<float>(end - 1);
                if (std::abs(perPixel) < 1e-6f)
                {
                    if (atBegin < from || atBegin > to)
                        continue;
                }
                else
                {
                    const float one = begin + (from - atBegin) / perPixel;
                    const float other = begin + (to - atBegin) / perPixel;
                    low = std::max(low, std::ceil(std::min(one, other)) + Margin);
                    high = std::min(high, std::floor(std::max(one, other)) - Margin);
                }
                if (low > high)
                    continue;
                const auto row = hidden.begin() + (y - pixels.bottom) * width;
                std::fill(row + (static_cast<int>(low) - pixels.left), row + (static_cast<int>(high) + 1 - pixels.left),
                          triangle);
            }
        }
    }
    return hidden;
}

void SoftwareBackend::PaintRows(const DrawList& list, Bitmap& target, Rect area) const
{
    // What a small area would save is not worth looking for.
    constexpr int LargeArea = 64 * 64;

    const Pixels pixels = PixelsOf(area, target);
    const Pixel background = Opaque | list.Background().ToRgba() >> 8;
    for (int y = pixels.bottom; y < pixels.top; ++y)
    {
        Pixel* row = target.pixels.data() + (target.height - 1 - y) * target.width;
        std::fill(row + pixels.left, row + pixels.right, background);
    }
    const auto corner = [&](int index) { return list.Vertices()[list.Indices()[index]]; };
    const Rect inside = {static_cast<float>(pixels.left), static_cast<float>(pixels.bottom),
                         static_cast<float>(pixels.right - pixels.left),
                         static_cast<float>(pixels.top - pixels.bottom)};
    // What an opaque picture covers need not be painted under it.
    const std::vector<int> hidden = (pixels.right - pixels.left) * (pixels.top - pixels.bottom) >= LargeArea
                                        ? HiddenBelow(list, inside)
                                        : std::vector<int>();
    int triangle = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        const Bitmap& page = _pages.at(batch.page);
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3, ++triangle)
        {
            const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
            const Vector2 min = Min(Min(corners[0].position, corners[1].position), corners[2].position);
            const Vector2 max = Max(Max(corners[0].position, corners[1].position), corners[2].position);
            if (inside.Overlaps(Rect::FromMinMax(min, max)))
                PaintTriangle(target, pixels, corners, page, batch.blend, hidden, triangle);
        }
    }
}

}
