/*
 * Makes white pictures of single glyphs, optionally swollen, and shares them through a cache. `Of`
 * rounds the swelling and looks the picture up; when there is none, it measures the glyph's ink
 * and makes a picture with room around it, whose outline `PaintTo` draws.
 */
#include "engine/text/glyph_picture.h"

#include "engine/render/recent_cache.h"

#include <pango/pangocairo.h>

#include <bit>
#include <cmath>

namespace Tumbletile
{

namespace
{

/// Room for the soft edge. It also keeps a small underscore from falling between two rows of pixels.
constexpr float Margin = 8;

/// A glyph of a font and the bits of its swelling.
struct GlyphKey
{
    // Holds no reference itself. The picture cached under this key does, so the address cannot
    // pass to another font meanwhile.
    PangoFont* font;
    std::uint32_t glyph;
    std::uint32_t swelling;

    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphKeyHash
{
    std::size_t operator()(const GlyphKey& key) const
    {
        const auto font = reinterpret_cast<std::uintptr_t>(key.font);
        const std::uint64_t bits = (std::uint64_t{key.glyph} << 32) | key.swelling;
        return std::hash<std::uint64_t>{}(bits ^ (font * 0x9E3779B97F4A7C15u));
    }
};

Rect InkOf(PangoFont* font, std::uint32_t glyph)
{
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, glyph, &ink, nullptr);
    // Pango measures y downwards from the baseline. Ink with y -10 and height 12 has its lower
    // edge at 10 - 12 = -2, below the baseline.
    const Vector2 lowerLeft = Vector2Int{ink.x, -ink.y - ink.height}.ToFloat() / PANGO_SCALE;
    return Rect::FromMinMax(lowerLeft, lowerLeft + Vector2Int{ink.width, ink.height}.ToFloat() / PANGO_SCALE);
}

}

std::shared_ptr<const GlyphPicture> GlyphPicture::Of(PangoFont* font, std::uint32_t glyph, float swelling)
{
    static RecentCache<std::shared_ptr<const GlyphPicture>, GlyphKey, GlyphKeyHash> pictures(2048);
    // Quarter steps let close swellings share a picture: 1.3 becomes 5 / 4 = 1.25.
    const float rounded = std::round(swelling * 4) / 4;
    return pictures.Get(GlyphKey{font, glyph, std::bit_cast<std::uint32_t>(rounded)}, [&] {
        return std::make_shared<const GlyphPicture>(font, glyph, rounded,
                                                    InkOf(font, glyph).Expanded(rounded + Margin));
    });
}

GlyphPicture::GlyphPicture(PangoFont* font, std::uint32_t glyph, float swelling, Rect area)
    : Picture(area.Size()),
      _font(Own<g_object_unref>(PANGO_FONT(g_object_ref(font)))),
      _glyph(glyph),
      _swelling(swelling),
      _area(area)
{
}

void GlyphPicture::PaintTo(cairo_t* canvas) const
{
    const auto glyphs = Own<pango_glyph_string_free>(pango_glyph_string_new());
    pango_glyph_string_set_size(glyphs.get(), 1);
    glyphs->glyphs[0] = {};
    glyphs->glyphs[0].glyph = _glyph;
    glyphs->log_clusters[0] = 0;

    // Puts the area's upper left corner at the canvas's origin.
    cairo_translate(canvas, -_area.x, _area.YMax());
    pango_cairo_glyph_string_path(canvas, _font.get(), glyphs.get());
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_fill_preserve(canvas);
    // Half of a stroke falls inside the outline, so a swelling of 1.5 needs a width of 3.
    cairo_set_line_width(canvas, 2 * _swelling);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(canvas);
}

}
