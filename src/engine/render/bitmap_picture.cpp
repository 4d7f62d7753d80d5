/*
 * Premultiplies straight-alpha pixels by their alpha, as Cairo's ARGB32 surfaces expect, and
 * paints them at one canvas unit to a pixel. The tint goes in during the same pass, which works on
 * a copy, so a picture's own pixels stay straight.
 */
#include "engine/render/bitmap_picture.h"

#include "engine/render/owned.h"

#include <cairo.h>

namespace Tumbletile
{

namespace
{

void TintAndPremultiply(Bitmap& bitmap, Color tint)
{
    const std::uint32_t rgba = tint.ToRgba();
    for (std::uint32_t& pixel : bitmap.pixels)
    {
        // The colours are scaled by the new alpha, so it comes first. With an opaque white tint,
        // 0x80FF0000 gets alpha 128 and red 255 * 255 * 128 / 65025 = 128. The largest product,
        // 255 cubed, still fits in 32 bits.
        const std::uint32_t alpha = (pixel >> 24) * (rgba & 0xFF) / 255;
        const std::uint32_t red = (pixel >> 16 & 0xFF) * (rgba >> 24) * alpha / (255 * 255);
        const std::uint32_t green = (pixel >> 8 & 0xFF) * (rgba >> 16 & 0xFF) * alpha / (255 * 255);
        const std::uint32_t blue = (pixel & 0xFF) * (rgba >> 8 & 0xFF) * alpha / (255 * 255);
        pixel = alpha << 24 | red << 16 | green << 8 | blue;
    }
}

}

BitmapPicture::BitmapPicture(Bitmap bitmap)
    : Picture(Vector2Int{bitmap.width, bitmap.height}.ToFloat()), _bitmap(std::move(bitmap))
{
}

void BitmapPicture::PaintTo(cairo_t* canvas) const
{
    PaintBitmap(canvas, _bitmap);
}

void BitmapPicture::PaintBitmap(cairo_t* canvas, Bitmap bitmap, Color tint)
{
    TintAndPremultiply(bitmap, tint);
    PaintPremultiplied(canvas, bitmap);
}

Bitmap BitmapPicture::Premultiplied(Bitmap bitmap)
{
    TintAndPremultiply(bitmap, {});
    return bitmap;
}

void BitmapPicture::PaintPremultiplied(cairo_t* canvas, const Bitmap& bitmap)
{
    // Cairo only reads a source's pixels.
    const auto surface = Own<cairo_surface_destroy>(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data())), CAIRO_FORMAT_ARGB32,
        bitmap.width, bitmap.height, bitmap.width * 4));
    cairo_save(canvas);
    cairo_set_source_surface(canvas, surface.get(), 0, 0);
    // Repeats the edge pixels outward; otherwise smooth scaling would blend the rim with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas, 0, 0, bitmap.width, bitmap.height);
    cairo_fill(canvas);
    cairo_restore(canvas);
}

}
