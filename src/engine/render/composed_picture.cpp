/*
 * Paints its sprites in the order given, each turned about the centre of its area, and undoes a
 * layer's canvas changes before the next. Areas are measured with y running up, while the canvas
 * has y running down.
 */
#include "engine/render/composed_picture.h"

#include "engine/render/bitmap_picture.h"

#include <algorithm>
#include <cairo.h>

namespace Tumbletile
{

namespace
{

/// How many pixels of the target a rectangle of that size takes.
Vector2Int PixelsOf(cairo_t* canvas, Vector2 size)
{
    // The lengths of the matrix's columns give the scale of each axis even when the canvas is
    // turned.
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas, &matrix);
    return {static_cast<int>(std::ceil(size.x * std::hypot(matrix.xx, matrix.yx))),
            static_cast<int>(std::ceil(size.y * std::hypot(matrix.xy, matrix.yy)))};
}

}

ComposedPicture::ComposedPicture(Vector2 size, std::vector<SpriteLayer> layers)
    : Picture(size), _layers(std::move(layers))
{
    // Comes before the next step, which asks every remaining layer for its sprite's picture.
    std::erase_if(_layers, [](const SpriteLayer& layer) { return !layer.sprite; });
    _paintsOnAnyThread = std::ranges::all_of(
        _layers, [](const SpriteLayer& layer) { return layer.sprite.GetPicture()->PaintsOnAnyThread(); });
}

void ComposedPicture::PaintTo(cairo_t* canvas) const
{
    for (const SpriteLayer& layer : _layers)
    {
        cairo_save(canvas);
        PaintLayer(canvas, layer);
        cairo_restore(canvas);
    }
}

void ComposedPicture::PaintLayer(cairo_t* canvas, const SpriteLayer& layer) const
{
    const Rect area = layer.area.IsEmpty() ? Rect::FromMinMax({}, Size()) : layer.area;
    // In a picture 100 high, a centre at y 30 lies 70 below the top. The angle is negated because
    // Cairo's positive angles turn clockwise where y runs down.
    cairo_translate(canvas, area.Center().x, Size().y - area.Center().y);
    cairo_rotate(canvas, -layer.degrees * Math::Deg2Rad);
    cairo_translate(canvas, -area.width / 2, -area.height / 2);

    const Picture& picture = *layer.sprite.GetPicture();
    if (layer.tint == Color::White())
    {
        cairo_scale(canvas, area.width / picture.Size().x, area.height / picture.Size().y);
        picture.PaintTo(canvas);
        return;
    }
    // The tint is multiplied into pixels, so the layer is rasterized first, at the target's
    // resolution; the scale then fits those pixels back into the area.
    const Vector2Int pixels = PixelsOf(canvas, area.Size());
    const Vector2 scale = area.Size() / pixels.ToFloat();
    cairo_scale(canvas, scale.x, scale.y);
    BitmapPicture::PaintBitmap(canvas, picture.Rasterize(pixels), layer.tint);
}

}
