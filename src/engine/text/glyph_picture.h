#pragma once

#include "engine/math/rect.h"
#include "engine/render/owned.h"
#include "engine/render/picture.h"

using PangoFont = struct _PangoFont;

namespace Tumbletile
{

/// The white shape of one glyph, swollen all round for outlines and extra weight.
class GlyphPicture : public Picture
{
public:
    /// Shared between all texts. `swelling` is in the font's pixels.
    static std::shared_ptr<const GlyphPicture> Of(PangoFont* font, std::uint32_t glyph, float swelling);

    GlyphPicture(PangoFont* font, std::uint32_t glyph, float swelling, Rect area);

    /// What it covers, seen from the pen's place on the baseline, y up.
    Rect Area() const { return _area; }

    void PaintTo(cairo_t* canvas) const override;

private:
    Owned<PangoFont> _font;
    std::uint32_t _glyph;
    float _swelling;
    Rect _area;
};

}
