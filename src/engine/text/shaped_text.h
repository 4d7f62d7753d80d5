#pragma once

#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using PangoFont = struct _PangoFont;

namespace Tumbletile
{

/// A text broken into lines and glyphs. All text is shaped at one font size and scaled when it is drawn. The origin is
/// the upper left corner of the lines and y is up, so that places inside are negative.
struct ShapedText
{
    static constexpr float FontSize = 64;

    struct Glyph
    {
        std::shared_ptr<PangoFont> font;
        std::uint32_t index;
        Vector2 pen;

        /// The middle of its advance on the baseline.
        Vector2 anchor;
        int character;

        /// Weight added to the font's own.
        float swelling;
        std::optional<Color> color;
    };

    /// An emoji or a sprite; or, with no sprite, a piece of an underline or a strike.
    struct Box
    {
        Sprite sprite;
        Rect area;
        Vector2 anchor;
        int character;
        std::optional<Color> color;
    };

    struct Character
    {
        Rect area = {};
        bool isRightToLeft = false;
    };

    struct Link
    {
        std::string id;
        Rect area;
    };

    Vector2 size;
    int lineCount = 0;
    bool isCutShort = false;
    std::vector<Glyph> glyphs;
    std::vector<Box> pictures;
    std::vector<Box> rules;
    std::vector<Link> links;

    /// One for each code point, and one without width for the end.
    std::vector<Character> characters;
};

}
