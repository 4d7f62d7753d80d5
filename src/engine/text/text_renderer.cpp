/*
 * Draws a text as part of a scene object, measuring in pixels and scaling down to world units.
 * Setters store the new value through ChangeVisible, and the layout is made anew for each draw,
 * relying on the layout's own caches for the shaping.
 */
#include "engine/text/text_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/visible_change.h"

namespace Tumbletile
{

namespace
{

constexpr float UnitsPerPixel = 0.01f;

}

TextRenderer::TextRenderer(std::string text, const TextStyle& style, const TextPaint& paint)
    : _text(std::move(text)), _style(style), _paint(paint)
{
}

void TextRenderer::SetText(std::string text)
{
    ChangeVisible(_text, std::move(text));
}

void TextRenderer::SetStyle(const TextStyle& style)
{
    ChangeVisible(_style, style);
}

void TextRenderer::SetPaint(const TextPaint& paint)
{
    ChangeVisible(_paint, paint);
}

void TextRenderer::SetColor(Color color)
{
    ChangeVisible(_paint.color, color);
}

void TextRenderer::SetBoxSize(std::optional<Vector2> pixels)
{
    ChangeVisible(_boxSize, pixels);
}

void TextRenderer::Draw(DrawList& list)
{
    // The pixel scale applies to the text first, the object's transform after it.
    list.SetTransform(Owner()->LocalToWorld() * Matrix::Scale({UnitsPerPixel, UnitsPerPixel, 1}));
    Layout().Draw(list, _paint);
}

void TextRenderer::CopyLookTo(SceneObject& copy) const
{
    TextRenderer& twin = *copy.Add<TextRenderer>(_text, _style, _paint);
    CopySortingTo(twin);
    twin.SetBoxSize(_boxSize);
}

TextLayout TextRenderer::Layout() const
{
    if (_boxSize)
        return {_text, _style, Rect::FromCenter({}, *_boxSize)};
    const Vector2 size = TextLayout::Measure(_text, _style);
    // The box takes the text's own size and is shifted so that the alignment point falls on the
    // origin: 200 by 50 at fractions of 0.5 starts at -100, -50 / 2 = -25.
    const Vector2 corner = -size * Vector2{Fraction(_style.align), Fraction(_style.verticalAlign)};
    return {_text, _style, Rect::FromMinMax(corner, corner + size)};
}

}
