#pragma once

#include "engine/math/rect.h"
#include "engine/text/text_style.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

class DrawList;
struct ShapedText;

/// A text of any script, with the tags of `RichText`, set in a box. A cheap value: results are cached, and nothing is
/// rasterised before it is drawn. Still, make one only when it is needed, not whenever a text changes. Main thread
/// only.
class TextLayout
{
public:
    TextLayout(std::string_view text, const TextStyle& style, Rect box);

    /// The room the text wants at the style's full size, wrapped at `maxWidth` if the style wraps.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Math::Infinity);

    /// The size that auto-sizing settled on.
    float FontSize() const;
    int LineCount() const;

    /// What the lines cover, in the space of the box.
    Rect Extent() const;

    /// Whether it is too large for the box, or was cut short.
    bool Overflows() const;

    /// Code points, without tags.
    int CharacterCount() const;

    /// As wide as the character's advance and as high as its line.
    Rect CharacterRect(int character) const;

    /// A line without width where the caret stands before that character, or after the last.
    Rect CaretRect(int character) const;

    /// The caret position nearest to the point.
    int CaretAt(Vector2 point) const;

    /// The id of the link under the point.
    std::optional<std::string> LinkAt(Vector2 point) const;

    /// Draws in the list's current transform. Without a placer, the pieces laid out for the last paint are drawn again
    /// while the paint stays the same.
    void Draw(DrawList& list, const TextPaint& paint, const GlyphPlacer& placer = {}) const;

private:
    struct Painted;

    Rect ToBox(Rect shaped) const;

    std::shared_ptr<const ShapedText> _shaped;
    mutable std::shared_ptr<const Painted> _painted;
    Rect _box;

    /// The upper left corner of the text, and the units of the box to one of the shaped text.
    Vector2 _origin;
    float _scale = 1;
};

}
