#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "runtime/event.h"

#include <string>

namespace Tumbletile::Ui
{

/// Shows a text, with the tags of `RichText`, in its rectangle. It takes no taps unless it is made a ray cast target.
class Label : public Graphic
{
public:
    Event<> OnTextChanged;

    explicit Label(std::string text = {}, const TextStyle& style = {}, const TextPaint& paint = {});

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// The text as it reads, without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// The size it shows at, which auto-sizing may have made smaller than the style's.
    float FontSize() const;
    void SetFontSize(float size);

    /// Shrinks the text from `maxSize` down to `minSize` until it fits.
    void SetAutoSize(float minSize, float maxSize);
    void DisableAutoSize();
    void SetAlignment(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Middle);

    TextPaint GetPaint() const;
    void SetPaint(const TextPaint& paint);

    /// The width is a fraction of the font size.
    void SetOutline(float width, Color color);

    /// For revealing the text letter by letter.
    void SetMaxVisibleCharacters(int count);

    /// Places each letter by itself, as on an arc. Set it again whenever its answers change.
    void SetGlyphPlacer(GlyphPlacer placer);

    /// Empty while the letters stand where the layout puts them.
    const GlyphPlacer& Placer() const { return _placer; }

    /// The width on one line, and the height at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;

    /// Where the letters are in the object's space.
    const TextLayout& Lines() const;

    std::optional<std::string> LinkAt(Vector2 screenPoint) const;

    std::optional<Extent> MeasureContent(Axis axis) const override;
    void Draw(DrawList& list, const Paint& inherited) override;
    void CopyLookTo(SceneObject& target) const override;

private:
    void Reshape();

    std::string _text;
    TextStyle _style;
    TextPaint _paint;
    GlyphPlacer _placer;
    mutable std::optional<TextLayout> _lines;
    mutable Rect _linesBox;
};

}
