#pragma once

#include "engine/render/bitmap.h"

#include <cstdint>

using cairo_t = struct _cairo;

namespace Tumbletile
{

class CancellationToken;

/// Something that can be painted at any size and never changes: the content of a sprite or the shape of a letter.
class Picture
{
public:
    explicit Picture(Vector2 size);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    /// No other picture has it, also after this one is gone.
    std::uint64_t Id() const { return _id; }
    Vector2 Size() const { return _size; }

    /// Painting it larger than this adds no detail.
    virtual Vector2 MostPixels() const { return {Math::Infinity, Math::Infinity}; }

    /// Painting it with fewer loses what shows of it, at any size that it is shown at; none by default. One that grows
    /// into place, as when its panel pops open, is then painted once, rather than at each size that it passes.
    virtual Vector2 FewestPixels() const { return {}; }

    /// False for one that uses the fonts, which belong to the main thread.
    virtual bool PaintsOnAnyThread() const { return false; }

    /// True for one whose painting, cut to a part of the canvas, costs about that part, and which may be painted on
    /// several threads at once: a large one is then painted in bands of rows side by side.
    virtual bool PaintsInBands() const { return false; }

    /// Paints from (0, 0), its upper left corner, to `Size()`.
    virtual void PaintTo(cairo_t* canvas) const = 0;

    Bitmap Rasterize(Vector2Int pixels) const;

    /// Ready for a filtered texture: the edge is repeated on a rim one pixel wide, and transparent pixels have the
    /// colour of their neighbours, which would otherwise be blended with black into a dark fringe. A large picture is
    /// painted in bands (`BandsFor`), which differ from it painted whole by a step or two of 255 where a gradient lies,
    /// since the drawing library rounds a gradient by where the painted area lies.
    Bitmap RasterizeForTexture(Vector2Int pixels, bool grey) const;
    /// Once `stop` is canceled, the bands not begun are left transparent.
    Bitmap RasterizeForTexture(Vector2Int pixels, bool grey, int bands, const CancellationToken* stop = nullptr) const;

    /// In how many bands of rows it is painted at that size; one for a small picture.
    int BandsFor(Vector2Int pixels) const;

private:
    std::uint64_t _id;
    Vector2 _size;
};

}
