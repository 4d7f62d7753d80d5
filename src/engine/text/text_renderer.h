#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace Tumbletile
{

/// Shows a text in the world among the sprites. Sizes are in pixels at 100 to the unit, like a sprite's.
class TextRenderer : public Renderer
{
public:
    TextRenderer() = default;
    TextRenderer(std::string text, const TextStyle& style, const TextPaint& paint = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    const TextPaint& GetPaint() const { return _paint; }
    void SetPaint(const TextPaint& paint);

    Color GetColor() const { return _paint.color; }
    void SetColor(Color color);
    float Alpha() const { return _paint.color.a; }
    void SetAlpha(float alpha) { SetColor(_paint.color.WithAlpha(alpha)); }

    /// The box round the object's origin. With none, as at first, the text is aligned to the origin itself.
    std::optional<Vector2> BoxSize() const { return _boxSize; }
    void SetBoxSize(std::optional<Vector2> pixels);

    void Draw(DrawList& list) override;
    void CopyLookTo(SceneObject& copy) const override;

private:
    TextLayout Layout() const;

    std::string _text;
    TextStyle _style;
    TextPaint _paint;
    std::optional<Vector2> _boxSize;
};

}
