#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/shaped_text.h"

namespace Tumbletile
{

/// Adds one shaped text to a draw list: all shadows, then all outlines, then the letters, so that no outline covers a
/// neighbour.
class TextPainter
{
public:
    /// The shaped text is scaled by `scale` and moved to `origin`.
    TextPainter(DrawList& list, const TextPaint& paint, const GlyphPlacer& placer, Vector2 origin, float scale);

    void Draw(const ShapedText& text);

private:
    /// One coat of paint over all letters. Without a colour, each letter has its own.
    struct Coat
    {
        float swelling = 0;
        Vector2 offset = {};
        std::optional<Color> color = {};
    };

    void DrawCoat(const ShapedText& text, const Coat& coat);
    void DrawBox(const ShapedText::Box& box, const Coat& coat);
    Color ColorOf(std::optional<Color> own, const Coat& coat, Color tint) const;

    DrawList& _list;
    const TextPaint& _paint;
    const GlyphPlacer& _placer;
    Vector2 _origin;
    float _scale;
};

}
