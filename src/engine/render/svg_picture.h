#pragma once

#include "engine/render/picture.h"

#include <string>

namespace Tumbletile
{

/// A drawing in SVG. Only the size is read at first; the rest is parsed whenever it is painted.
class SvgPicture : public Picture
{
public:
    /// Throws `FormatException` when the root element gives no size.
    explicit SvgPicture(std::string svg);

    bool PaintsOnAnyThread() const override { return true; }
    /// Each painting parses the drawing anew, so bands share nothing.
    bool PaintsInBands() const override { return true; }
    void PaintTo(cairo_t* canvas) const override;

private:
    std::string _svg;
};

}
