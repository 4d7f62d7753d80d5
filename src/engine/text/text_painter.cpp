#include "engine/text/text_painter.h"

#include "engine/text/glyph_picture.h"

#include <array>

namespace Tumbletile
{

TextPainter::TextPainter(DrawList& list, const TextPaint& paint, const GlyphPlacer& placer, Vector2 origin, float scale)
    : _list(list), _paint(paint), _placer(placer), _origin(origin), _scale(scale)
{
}

void TextPainter::Draw(const ShapedText& text)
{
    if (_paint.color.a <= 0 || _paint.tint.a <= 0)
        return;
    const float outline = std::max(_paint.outlineWidth, 0.0f) * ShapedText::FontSize;
    if (_paint.shadowColor.a > 0)
        DrawCoat(text, {outline, _paint.shadowOffset * ShapedText::FontSize, _paint.shadowColor});
    if (outline > 0)
        DrawCoat(text, {.swelling = outline, .color = _paint.outlineColor});
    DrawCoat(text, {});
    for (const ShapedText::Box& picture : text.pictures)
        DrawBox(picture, {});
}

void TextPainter::DrawCoat(const ShapedText& text, const Coat& coat)
{
    for (const ShapedText::Glyph& glyph : text.glyphs)
    {
        const auto picture = GlyphPicture::Of(glyph.font.get(), glyph.index, glyph.swelling + coat.swelling);
        DrawBox({Sprite(picture), picture->Area().Moved(glyph.pen), glyph.anchor, glyph.character, glyph.color}, coat);
    }
    for (ShapedText::Box rule : text.rules)
    {
        rule.area = rule.area.Expanded(coat.swelling);
        DrawBox(rule, coat);
    }
}

void TextPainter::DrawBox(const ShapedText::Box& box, const Coat& coat)
{
    if (box.character >= _paint.visibleCharacters)
        return;
    const Vector2 anchor = _origin + box.anchor * _scale;
    const Vector2 shift = coat.offset * _scale;
    const Rect area = Rect::FromMinMax((box.area.Min() - box.anchor) * _scale, (box.area.Max() - box.anchor) * _scale);
    if (!_placer)
        return _list.AddSprite(box.sprite, area.Moved(anchor + shift),
                               {.tint = ColorOf(box.color, coat, _paint.tint), .grey = _paint.grey});

    const GlyphPose pose = _placer(box.character, anchor);
    auto corner = [&](Vector2 uv) {
        return MeshVertex{(area.PointAt(uv) * pose.scale).Rotated(pose.degrees) + anchor + pose.offset + shift, uv};
    };
    _list.AddMesh(box.sprite, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})},
                  std::array{0, 1, 2, 0, 2, 3},
                  {.tint = ColorOf(box.color, coat, _paint.tint * pose.tint), .grey = _paint.grey});
}

Color TextPainter::ColorOf(std::optional<Color> own, const Coat& coat, Color tint) const
{
    const Color letter = own.value_or(_paint.color.WithAlpha(1));
    const float alpha = letter.a * _paint.color.a * tint.a;
    if (!coat.color)
        return (letter * tint).WithAlpha(alpha);

    // What lies under the letters fades faster, or it would darken them as it shows through.
    return (*coat.color * tint).WithAlpha(coat.color->a * alpha * alpha);
}

}
