#include "engine/render/picture.h"

#include "engine/render/owned.h"
#include "engine/render/painting_bands.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>

namespace Tumbletile
{

namespace
{

constexpr std::uint32_t AlphaBits = 0xFF000000;

/// A large picture is painted in bands of about so many pixels each, and at most `MostBands` of them: a
/// band paints the whole drawing's elements again, cut to its rows, so a small one would cost more than it saves.
constexpr int PixelsForABand = 64 * 1024;
constexpr int MostBands = 4;

constinit std::atomic<std::uint64_t> lastId = 0;

void Unpremultiply(std::uint32_t* begin, std::uint32_t* end)
{
    for (std::uint32_t* pixel = begin; pixel != end; ++pixel)
    {
        const std::uint32_t alpha = *pixel >> 24;
        if (alpha == 0 || alpha == 255)
            continue;
        const std::uint32_t red = (*pixel >> 16 & 0xFF) * 255 / alpha;
        const std::uint32_t green = (*pixel >> 8 & 0xFF) * 255 / alpha;
        const std::uint32_t blue = (*pixel & 0xFF) * 255 / alpha;
        *pixel = alpha << 24 | red << 16 | green << 8 | blue;
    }
}

/// Paints the picture into the bitmap, leaving a rim free, in bands of rows side by side. Each band is painted with the
/// whole picture's transform, on a surface of its own rows.
void Fill(Bitmap& bitmap, const Picture& picture, int rim, int bands, const CancellationToken* stop = nullptr)
{
    const Vector2Int inner = {bitmap.width - 2 * rim, bitmap.height - 2 * rim};
    const Vector2 scale = inner.ToFloat() / picture.Size();
    bands = std::clamp(bands, 1, std::max(1, inner.y));
    PaintingBands::Run(
        bands,
        [&](int band) {
            const int top = inner.y * band / bands;
            const int bottom = inner.y * (band + 1) / bands;
            std::uint32_t* const corner = bitmap.pixels.data() + (rim + top) * bitmap.width + rim;
            const auto surface = Own<cairo_surface_destroy>(
                cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(corner), CAIRO_FORMAT_ARGB32,
                                                    inner.x, bottom - top, bitmap.width * 4));
            const auto canvas = Own<cairo_destroy>(cairo_create(surface.get()));
            cairo_translate(canvas.get(), 0, -top);
            cairo_scale(canvas.get(), scale.x, scale.y);
            picture.PaintTo(canvas.get());
            cairo_surface_flush(surface.get());
            // The rim is transparent, and left as it is.
            Unpremultiply(corner, corner + (bottom - top) * bitmap.width - 2 * rim);
        },
        stop);
}

void Desaturate(Bitmap& bitmap)
{
    for (std::uint32_t& pixel : bitmap.pixels)
    {
        const std::uint32_t light = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        pixel = (pixel & AlphaBits) | light * 0x010101;
    }
}

/// Gives each transparent pixel inside the rim the colour of its most opaque neighbour.
void BleedColors(Bitmap& bitmap)
{
    const int width = bitmap.width;
    const int neighbours[] = {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1};
    for (int y = 1; y < bitmap.height - 1; ++y)
    {
        std::uint32_t* row = bitmap.pixels.data() + y * width;
        for (int x = 1; x < width - 1; ++x)
        {
            if (row[x] & AlphaBits)
                continue;
            std::uint32_t best = 0;
            for (const int step : neighbours)
                best = row[x + step] > best ? row[x + step] : best;
            row[x] = best & ~AlphaBits;
        }
    }
}

void RepeatEdges(Bitmap& bitmap)
{
    const int width = bitmap.width;
    std::uint32_t* top = bitmap.pixels.data();
    std::uint32_t* bottom = top + (bitmap.height - 1) * width;
    for (std::uint32_t* row = top + width; row != bottom; row += width)
    {
        row[0] = row[1];
        row[width - 1] = row[width - 2];
    }
    std::copy_n(top + width, width, top);
    std::copy_n(bottom - width, width, bottom);
}

}

Picture::Picture(Vector2 size) : _id(++lastId), _size(size) {}

int Picture::BandsFor(Vector2Int pixels) const
{
    if (!PaintsInBands() || !PaintsOnAnyThread())
        return 1;
    return std::clamp((pixels.x * pixels.y + PixelsForABand / 2) / PixelsForABand, 1, MostBands);
}

Bitmap Picture::Rasterize(Vector2Int pixels) const
{
    Bitmap bitmap = Bitmap::Blank(pixels);
    Fill(bitmap, *this, 0, 1);
    return bitmap;
}

Bitmap Picture::RasterizeForTexture(Vector2Int pixels, bool grey) const
{
    return RasterizeForTexture(pixels, grey, BandsFor(pixels));
}

Bitmap Picture::RasterizeForTexture(Vector2Int pixels, bool grey, int bands, const CancellationToken* stop) const
{
    Bitmap bitmap = Bitmap::Blank(pixels + Vector2Int{2, 2});
    Fill(bitmap, *this, 1, bands, stop);
    if (grey)
        Desaturate(bitmap);
    BleedColors(bitmap);
    RepeatEdges(bitmap);
    return bitmap;
}

}
