#pragma once

#include "engine/render/draw_list.h"
#include "engine/text/shaped_text.h"

#include <vector>

namespace Tumbletile
{

/// A letter, its outline or its shadow, an emoji, a sprite or a piece of a rule, as it goes into a draw list.
struct TextPiece
{
    Sprite sprite;
    Rect area;
    Paint paint;
};

/// Lays one shaped text out for a draw list: all shadows, then all outlines, then the letters, so that no outline
/// covers a neighbour.
class TextPainter
{
public:
    /// The shaped text is scaled by `scale` and moved to `origin`.
    TextPainter(const TextPaint& paint, Vector2 origin, float scale);

    /// The pieces where the layout put them, in the order they are drawn. They stay right while the paint, the shaped
    /// text, the origin and the scale do.
    std::vector<TextPiece> Pieces(const ShapedText& text) const;

    /// Adds the pieces each where the placer moves its character.
    void DrawPlaced(DrawList& list, const GlyphPlacer& placer, const ShapedText& text) const;

private:
    /// One coat of paint over all letters. Without a colour, each letter has its own.
    struct Coat
    {
        float swelling = 0;
        Vector2 offset = {};
        std::optional<Color> color = {};
    };

    /// Gives each box that shows to `emit`, with its coat, the middle of its baseline and its area round that, in the
    /// order they are drawn.
    template <class Emit>
    void Walk(const ShapedText& text, Emit emit) const;

    template <class Emit>
    void WalkCoat(const ShapedText& text, const Coat& coat, Emit& emit) const;

    Color ColorOf(std::optional<Color> own, const Coat& coat, Color tint) const;

    const TextPaint& _paint;
    Vector2 _origin;
    float _scale;
};

}
