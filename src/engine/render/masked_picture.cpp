/*
 * Cuts one sprite to the shape of another and blends an outline over it, pixel by pixel. `PaintTo`
 * picks a resolution from the canvas's matrix and has `Paint` make a bitmap of that size. `Paint`
 * renders the matching regions of picture and mask through cairo at the same size, so that equal
 * indices in the two bitmaps belong to the same spot, then combines them in straight colour.
 */
#include "engine/render/masked_picture.h"

#include "engine/render/bitmap_picture.h"
#include "engine/render/owned.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace Tumbletile
{

namespace
{

/// The part of a sprite between two corners of its texture coordinates, v up, stretched over the bitmap.
Bitmap PaintRegion(const Sprite& sprite, Vector2 from, Vector2 to, Vector2Int pixels)
{
    Bitmap bitmap = Bitmap::Blank(pixels);
    // A missing sprite or a region without width or height gives clear pixels; the scale below
    // would divide by zero for the latter.
    if (!sprite || from.x == to.x || from.y == to.y)
        return bitmap;
    const Picture& picture = *sprite.GetPicture();
    const Vector2 size = picture.Size();
    {
        // The surface draws straight into the bitmap's memory and does not own it, so this block
        // ends canvas and surface before the bitmap is returned.
        const auto surface = Own<cairo_surface_destroy>(
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4));
        const auto canvas = Own<cairo_destroy>(cairo_create(surface.get()));
        cairo_scale(canvas.get(), pixels.x / ((to.x - from.x) * size.x), pixels.y / ((to.y - from.y) * size.y));
        // Cairo's y runs down while v runs up, so the region's top edge lies at 1 - `to.y`: for v
        // from 0 to 0.5 the picture moves up by half its height. The shift comes after the scale
        // and so counts in picture units.
        cairo_translate(canvas.get(), -from.x * size.x, -(1 - to.y) * size.y);
        // Nothing beyond the picture's own edges.
        cairo_rectangle(canvas.get(), 0, 0, size.x, size.y);
        cairo_clip(canvas.get());
        picture.PaintTo(canvas.get());
        cairo_surface_flush(surface.get());
    }
    return bitmap;
}

/// Premultiplied 0xAARRGGBB to straight colour.
Color Straight(std::uint32_t pixel)
{
    const float alpha = static_cast<float>(pixel >> 24) / 255;
    if (alpha == 0)
        return Color::Clear();
    // Undoes the multiplication by alpha: 0x80400000 has a red of 64 and an alpha of 128, which
    // gives 0.5. The minimum catches a channel larger than its alpha.
    const auto channel = [&](int shift) {
        return std::min(1.0f, static_cast<float>(pixel >> shift & 0xFF) / 255 / alpha);
    };
    return {channel(16), channel(8), channel(0), alpha};
}

// Clamps each channel to 0 to 1 and rounds it, so 0.5 becomes 128. Colour is not multiplied by
// alpha here.
std::uint32_t Pack(Color color)
{
    const auto byte = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Vector2 Map(Vector2 uv, Vector2 tiling, Vector2 offset)
{
    return {uv.x * tiling.x + offset.x, uv.y * tiling.y + offset.y};
}

// A missing sprite counts as paintable, since `PaintRegion` returns before it touches a picture.
bool PaintsAnywhere(const Sprite& sprite)
{
    return !sprite || sprite.GetPicture()->PaintsOnAnyThread();
}

}

MaskedPicture::MaskedPicture(Vector2 size, MaskCut cut, Vector2 fewestPixels)
    : Picture(size), _cut(std::move(cut)), _fewestPixels(fewestPixels)
{
}

bool MaskedPicture::PaintsOnAnyThread() const
{
    return PaintsAnywhere(_cut.picture) && PaintsAnywhere(_cut.mask);
}

Bitmap MaskedPicture::Paint(Vector2Int pixels) const
{
    // Both maps are scalings and shifts, so the quad covers a rectangle of each, painted pixel for pixel over it.
    const Vector2 low = _cut.uv.Min();
    const Vector2 high = _cut.uv.Max();
    const Bitmap picture = PaintRegion(_cut.picture, Map(low, _cut.mainTexTilling, _cut.mainTexOffset),
                                       Map(high, _cut.mainTexTilling, _cut.mainTexOffset), pixels);
    const Bitmap mask = PaintRegion(_cut.mask, Map(low, _cut.maskTexTilling, _cut.maskTexOffset),
                                    Map(high, _cut.maskTexTilling, _cut.maskTexOffset), pixels);

    Bitmap cut = Bitmap::Blank(pixels);
    const Color inner = _cut.innerColor;
    const Color outline = _cut.outlineColor;
    for (std::size_t index = 0; index < cut.pixels.size(); ++index)
    {
        const Color shape = Straight(mask.pixels[index]);
        if (shape.a == 0)
            continue;
        const Color seen = Straight(picture.pixels[index]);
        // The mask's alpha is the shape and its red the share of outline. With a red of 1 and an
        // outline alpha of 0.5, half the tinted picture and half the outline colour mix; where the
        // picture is clear, the outline still adds its share of alpha.
        const float line = shape.r * outline.a;
        const auto blend = [&](float own, float tint, float drawn) { return own * tint * (1 - line) + drawn * line; };
        cut.pixels[index] = Pack({
            blend(seen.r, inner.r, outline.r),
            blend(seen.g, inner.g, outline.g),
            blend(seen.b, inner.b, outline.b),
            shape.a * blend(seen.a, inner.a, 1),
        });
    }
    return cut;
}

void MaskedPicture::PaintTo(cairo_t* canvas) const
{
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas, &matrix);
    // The lengths of the matrix's columns tell how many device pixels a unit takes along each
    // axis, even when the canvas is turned. A width of 10 at a scale of 1.25 gives 13 pixels, and
    // at least one is kept for tiny sizes.
    const Vector2Int pixels = {
        std::max(1, static_cast<int>(std::ceil(Size().x * std::hypot(matrix.xx, matrix.yx)))),
        std::max(1, static_cast<int>(std::ceil(Size().y * std::hypot(matrix.xy, matrix.yy)))),
    };
    // Makes one canvas unit one bitmap pixel, so the rounded-up bitmap still fills exactly
    // `Size()`. The canvas's matrix is not restored here.
    cairo_scale(canvas, Size().x / pixels.x, Size().y / pixels.y);
    BitmapPicture::PaintBitmap(canvas, Paint(pixels));
}

Sprite MaskedSprite(Vector2 size, MaskCut cut, Vector2 fewestPixels)
{
    return {std::make_shared<MaskedPicture>(size, std::move(cut), fewestPixels)};
}

}
