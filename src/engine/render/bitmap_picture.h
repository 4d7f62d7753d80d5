#pragma once

#include "engine/render/picture.h"

namespace Tumbletile
{

/// A picture made of pixels.
class BitmapPicture : public Picture
{
public:
    explicit BitmapPicture(Bitmap bitmap);

    Vector2 MostPixels() const override { return Size(); }
    bool PaintsOnAnyThread() const override { return true; }
    void PaintTo(cairo_t* canvas) const override;

    /// Paints straight-alpha pixels smoothly from (0, 0) to their size.
    static void PaintBitmap(cairo_t* canvas, Bitmap bitmap, Color tint = {});
    /// The same in two steps, for pixels that are painted many times.
    static Bitmap Premultiplied(Bitmap bitmap);
    static void PaintPremultiplied(cairo_t* canvas, const Bitmap& premultiplied);

private:
    Bitmap _bitmap;
};

}
