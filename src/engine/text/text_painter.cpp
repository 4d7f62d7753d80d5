/*
 * Turns a shaped text into coloured pictures for a draw list, either as a list of pieces that can
 * be kept or as meshes that a placer moves. Both go through Walk, which decides what shows and in
 * what order, and hands over each area relative to its anchor. The callers differ just in how they
 * put that area back in place.
 */
#include "engine/text/text_painter.h"

#include "engine/text/glyph_picture.h"

#include <array>

namespace Tumbletile
{

// The paint is kept by reference and must outlive the painter.
TextPainter::TextPainter(const TextPaint& paint, Vector2 origin, float scale)
    : _paint(paint), _origin(origin), _scale(scale)
{
}

std::vector<TextPiece> TextPainter::Pieces(const ShapedText& text) const
{
    std::vector<TextPiece> pieces;
    Walk(text, [&](const ShapedText::Box& box, const Coat& coat, Vector2 anchor, Rect area) {
        pieces.push_back({box.sprite,
                          area.Moved(anchor + coat.offset * _scale),
                          {.tint = ColorOf(box.color, coat, _paint.tint), .grey = _paint.grey}});
    });
    return pieces;
}

void TextPainter::DrawPlaced(DrawList& list, const GlyphPlacer& placer, const ShapedText& text) const
{
    Walk(text, [&](const ShapedText::Box& box, const Coat& coat, Vector2 anchor, Rect area) {
        const GlyphPose pose = placer(box.character, anchor);
        const Vector2 shift = coat.offset * _scale;
        auto corner = [&](Vector2 uv) {
            // The area lies round the anchor, so the pose scales and turns the letter about the
            // middle of its baseline before moving it. The shadow's offset comes last and is not
            // turned.
            return MeshVertex{(area.PointAt(uv) * pose.scale).Rotated(pose.degrees) + anchor + pose.offset + shift, uv};
        };
        list.AddMesh(box.sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                     std::array{0, 1, 2, 0, 2, 3},
                     {.tint = ColorOf(box.color, coat, _paint.tint * pose.tint), .grey = _paint.grey});
    });
}

template <class Emit>
void TextPainter::Walk(const ShapedText& text, Emit emit) const
{
    if (_paint.color.a <= 0 || _paint.tint.a <= 0)
        return;
    auto shown = [&](const ShapedText::Box& box, const Coat& coat) {
        if (box.character >= _paint.visibleCharacters)
            return;
        const Vector2 anchor = _origin + box.anchor * _scale;
        emit(box, coat, anchor,
             Rect::FromMinMax((box.area.Min() - box.anchor) * _scale, (box.area.Max() - box.anchor) * _scale));
    };
    // Widths are fractions of the font size: 0.05 gives 3.2 shaped units. The shadow swells by as
    // much, to match the outlined letter.
    const float outline = std::max(_paint.outlineWidth, 0.0f) * ShapedText::FontSize;
    if (_paint.shadowColor.a > 0)
        WalkCoat(text, {outline, _paint.shadowOffset * ShapedText::FontSize, _paint.shadowColor}, shown);
    if (outline > 0)
        WalkCoat(text, {.swelling = outline, .color = _paint.outlineColor}, shown);
    WalkCoat(text, {}, shown);
    // Pictures skip the coats, so they get no shadow or outline.
    for (const ShapedText::Box& picture : text.pictures)
        shown(picture, {});
}

template <class Emit>
void TextPainter::WalkCoat(const ShapedText& text, const Coat& coat, Emit& emit) const
{
    for (const ShapedText::Glyph& glyph : text.glyphs)
    {
        const auto picture = GlyphPicture::Of(glyph.font.get(), glyph.index, glyph.swelling + coat.swelling);
        emit({Sprite(picture), picture->Area().Moved(glyph.pen), glyph.anchor, glyph.character, glyph.color}, coat);
    }
    for (ShapedText::Box rule : text.rules)
    {
        rule.area = rule.area.Expanded(coat.swelling);
        emit(rule, coat);
    }
}

Color TextPainter::ColorOf(std::optional<Color> own, const Coat& coat, Color tint) const
{
    // A letter's own colour replaces the paint's hue but still fades with its alpha. Dropping the
    // alpha here keeps it from counting twice. At a paint alpha of 0.5 and a full tint, plain
    // letters get 0.5 and an opaque outline 0.25.
    const Color letter = own.value_or(_paint.color.WithAlpha(1));
    const float alpha = letter.a * _paint.color.a * tint.a;
    if (!coat.color)
        return (letter * tint).WithAlpha(alpha);

    // What lies under the letters fades faster, or it would darken them as it shows through.
    return (*coat.color * tint).WithAlpha(coat.color->a * alpha * alpha);
}

}
