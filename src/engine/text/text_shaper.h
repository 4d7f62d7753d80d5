#pragma once

#include "engine/render/owned.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaped_text.h"

using PangoLayout = struct _PangoLayout;

namespace Tumbletile
{

/// Chooses fonts, shapes and breaks one text with Pango. Lengths are those of `ShapedText`.
class TextShaper
{
public:
    /// Lets Pango list the fonts on its own thread while the caller does something else.
    static void StartLoadingFonts();

    TextShaper(std::string_view text, const TextStyle& style);

    /// Breaks lines only between words, so a long word sticks out.
    void WrapWords(float width);

    /// Breaks words too where it must.
    void WrapAnywhere(float width);

    /// Ends the text with an ellipsis where it leaves that room.
    void CutShort(Vector2 room);

    /// Of the lines as they are broken now.
    Vector2 Size() const;
    ShapedText Result() const;

private:
    TextStyle _style;
    RichText _text;
    Owned<PangoLayout> _layout;
};

}
