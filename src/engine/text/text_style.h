#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <functional>
#include <limits>

namespace Tumbletile
{

enum class TextAlign
{
    Left,
    Center,
    Right,
};

enum class TextVerticalAlign
{
    Top,
    Middle,
    Bottom,
};

/// How far from the left a text stands in its room, in 0..1.
constexpr float Fraction(TextAlign align)
{
    return static_cast<float>(align) / 2;
}

/// How far from the bottom a text stands in its room, in 0..1.
constexpr float Fraction(TextVerticalAlign align)
{
    return 1 - static_cast<float>(align) / 2;
}

enum class TextFont
{
    /// The game's face, Quicksand Bold. A bold tag thickens it further.
    Display,

    /// The same face in a lighter weight, for long passages.
    Body,
    Monospace,
};

/// What becomes of text that is too much for its box.
enum class TextOverflow
{
    Overflow,
    Ellipsis,
};

/// All that decides where the letters of a text go. Lengths are in the units of the text's box.
struct TextStyle
{
    float size = 36;

    /// Above zero, the text shrinks from `size` down to this until it fits its box with no word broken.
    float minSize = 0;
    TextFont font = TextFont::Display;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    /// When false, tags show as they are written.
    bool richText = true;

    /// A factor on the distance between lines.
    float lineSpacing = 1;

    /// Extra room between letters, as a fraction of the size.
    float letterSpacing = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// How laid-out letters are coloured. Lengths are fractions of the font size, so they shrink with the text.
struct TextPaint
{
    /// For letters outside a colour tag. Its alpha fades the whole text.
    Color color = {};

    /// How far the round outline reaches beyond the letters; about 0.1 for the game's look.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    /// The shadow has the outline's shape. A negative y is downwards.
    Vector2 shadowOffset = {};
    Color shadowColor = Color::Clear();

    /// Multiplies everything, also emoji and sprites.
    Color tint = {};
    bool grey = false;

    /// Only so many characters show, without the others moving.
    int visibleCharacters = std::numeric_limits<int>::max();

    friend bool operator==(const TextPaint&, const TextPaint&) = default;
};

/// Moves one character away from where the layout put it. It turns and scales about the middle of its baseline.
struct GlyphPose
{
    Vector2 offset = {};
    float degrees = 0;
    Vector2 scale = {1, 1};
    Color tint = {};
};

/// Gives the pose of the character with that index, whose middle on the baseline is at `anchor`.
using GlyphPlacer = std::function<GlyphPose(int character, Vector2 anchor)>;

}
