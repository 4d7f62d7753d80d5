#pragma once

// Sampling a page and painting a span of a triangle's row with it.

#include "engine/render/software_rows.h"

namespace Tumbletile::SoftwarePainting
{

/// The pixels of a row that a later triangle paints opaque, each with the number in painting order of the last one
/// that does: nothing that comes before it shows there. None when nothing is known to hide anything.
class Hidden
{
public:
    Hidden() = default;
    Hidden(const int* row, int left) : _row(row), _left(left) {}

    bool Hides(int x, int triangle) const { return _row != nullptr && _row[x - _left] > triangle; }

    /// The number of the last triangle that hides the pixel, -1 when none does. Only where something is known.
    int At(int x) const { return _row[x - _left]; }

private:
    const int* _row = nullptr;
    int _left = 0;
};

/// Paints the pixels of the span from `from` on and before `to`: the others are known to be transparent, as are the
/// samples in `clear` squares.
void PaintSpan(Pixel* row, const Pixels& area, const Vertex& left, const Vertex& right, const Bitmap& page,
               BlendMode mode, Hidden hidden, int triangle, int from, int to, const ClearSquares& clear,
               bool sideBySide);

}
