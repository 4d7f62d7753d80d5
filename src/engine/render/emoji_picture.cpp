/*
 * Renders one emoji at the font's bitmap size on a surface of its own, then paints that surface on
 * the caller's canvas as a finished image.
 */
#include "engine/render/emoji_picture.h"

#include "engine/render/owned.h"

#include <pango/pangocairo.h>

namespace Tumbletile
{

namespace
{

constexpr int Side = 128;

/// The one size that the font's bitmaps come in. Cairo scales a finished picture better than it scales a glyph.
constexpr int NativeFontSize = 109;

}

EmojiPicture::EmojiPicture(std::string emoji) : Picture({Side, Side}), _emoji(std::move(emoji)) {}

void EmojiPicture::PaintTo(cairo_t* canvas) const
{
    const auto surface = Own<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Side, Side));
    const auto native = Own<cairo_destroy>(cairo_create(surface.get()));
    const auto font = Own<pango_font_description_free>(pango_font_description_from_string(Family));
    // An absolute size is in device units, so the font map's resolution does not change it.
    pango_font_description_set_absolute_size(font.get(), NativeFontSize * PANGO_SCALE);
    const auto layout = Own<g_object_unref>(pango_cairo_create_layout(native.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), _emoji.c_str(), -1);

    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Centres the visible pixels, not the text line: the ink may start away from the layout's
    // origin, so its offset is taken off. Ink 100 wide that starts at 6 gives (128 - 100) / 2 - 6
    // = 8 and covers 14 to 114.
    const Vector2Int corner = {(Side - ink.width) / 2 - ink.x, (Side - ink.height) / 2 - ink.y};
    cairo_move_to(native.get(), corner.x, corner.y);
    pango_cairo_show_layout(native.get(), layout.get());

    cairo_set_source_surface(canvas, surface.get(), 0, 0);
    cairo_paint(canvas);
}

}
