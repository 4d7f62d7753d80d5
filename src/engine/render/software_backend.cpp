#include "engine/render/software_backend.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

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

Pixel Sample(const Bitmap& page, Vector2 uv)
{
    const auto steps = [](float fraction, int length) {
        return static_cast<int>(std::clamp(fraction * length - 0.5f, 0.0f, length - 1.0f) * 256 + 0.5f);
    };
    const int x = steps(uv.x, page.width);
    const int y = steps(uv.y, page.height);
    const Pixel* upper = page.pixels.data() + (y >> 8) * page.width + (x >> 8);
    const Pixel* lower = (y & 255) != 0 ? upper + page.width : upper;
    const int right = (x & 255) != 0 ? 1 : 0;
    return Mix(Mix(upper[0], upper[right], x & 255), Mix(lower[0], lower[right], x & 255), y & 255);
}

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

void PaintSpan(Pixel* row, const Pixels& area, const Vertex& left, const Vertex& right, const Bitmap& page,
               BlendMode mode)
{
    const int end = FirstPixel(right.position.x, area.left, area.right);
    const int begin = FirstPixel(left.position.x, area.left, area.right);
    if (begin >= end)
        return;
    const float width = right.position.x - left.position.x;
    const Vector2 uvStep = right.uv - left.uv;
    // Most pictures are painted as they are: their tint is plain white.
    const bool untinted = mode == BlendMode::Normal && left.color == right.color && left.color.r >= 1 &&
                          left.color.g >= 1 && left.color.b >= 1 && left.color.a >= 1;
    for (int x = begin; x < end; ++x)
    {
        const float t = (x + 0.5f - left.position.x) / width;
        const Pixel texel = Sample(page, left.uv + uvStep * t);
        if ((texel & Opaque) == 0)
            continue;
        row[x] = untinted ? BlendUntinted(row[x], texel)
                          : Blend(row[x], texel, LerpUnclamped(left.color, right.color, t), mode);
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
