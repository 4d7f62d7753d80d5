#include "engine/render/software_backend.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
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
        _x += _stepX;
        _y += _stepY;
        return texel;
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

void PaintSpan(Pixel* row, const Pixels& area, const Vertex& left, const Vertex& right, const Bitmap& page,
               BlendMode mode)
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

void PaintTriangle(Bitmap& target, const Pixels& area, std::array<Vertex, 3> corners, const Bitmap& page,
                   BlendMode mode)
{
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const auto& [low, middle, high] = corners;
    const int end = FirstPixel(high.position.y, area.bottom, area.top);
    for (int y = FirstPixel(low.position.y, area.bottom, area.top); y < end; ++y)
    {
        const float height = y + 0.5f;
        Vertex left = Crossing(low, high, height);
        Vertex right = height < middle.position.y ? Crossing(low, middle, height) : Crossing(middle, high, height);
        if (right.position.x < left.position.x)
            std::swap(left, right);
        PaintSpan(target.pixels.data() + (target.height - 1 - y) * target.width, area, left, right, page, mode);
    }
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
    for (const auto& [number, pageSize, corner, picture] : patches)
    {
        // A draft is painted small, and its page with it, until the picture in full takes its place.
        Bitmap& page = _pages[number];
        if (page.width != pageSize.x || page.height != pageSize.y)
            page = Bitmap::Blank(pageSize);
        for (int y = 0; y < picture.height; ++y)
        {
            std::copy_n(picture.pixels.begin() + y * picture.width, picture.width,
                        page.pixels.begin() + (corner.y + y) * page.width + corner.x);
        }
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

void SoftwareBackend::PaintRows(const DrawList& list, Bitmap& target, Rect area) const
{
    const Pixels pixels = {std::max(0, static_cast<int>(area.x)), std::max(0, static_cast<int>(area.y)),
                           std::min(target.width, static_cast<int>(area.XMax())),
                           std::min(target.height, static_cast<int>(area.YMax()))};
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
    for (const DrawList::Batch& batch : list.Batches())
    {
        const Bitmap& page = _pages.at(batch.page);
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3)
        {
            const std::array<Vertex, 3> corners = {corner(i), corner(i + 1), corner(i + 2)};
            const Vector2 min = Min(Min(corners[0].position, corners[1].position), corners[2].position);
            const Vector2 max = Max(Max(corners[0].position, corners[1].position), corners[2].position);
            if (inside.Overlaps(Rect::FromMinMax(min, max)))
                PaintTriangle(target, pixels, corners, page, batch.blend);
        }
    }
}

}
