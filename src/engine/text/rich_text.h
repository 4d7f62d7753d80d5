#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumbletile
{

/// A text with its tags taken out and turned into runs of one look.
///
/// The tags nest: `<b>`, `<i>`, `<u>`, `<s>`, `<color=#RRGGBB>` or `<color=red>` or `<#RRGGBB>`, `<size=40>` or
/// `<size=120%>` or `<size=+4>`, and `<link="id">`. `<br>` breaks the line. `<sprite name="coin">` or `<sprite=coin>`
/// shows the art "coin" or "icons/coin", or what `RegisterSprite` gave that name or number. A tag that is unknown or
/// malformed, or closes nothing, shows as text.
struct RichText
{
    /// The bytes from `begin` up to `end` of the plain text.
    struct Run
    {
        int begin = 0;
        int end = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethrough = false;
        std::optional<Color> color = {};

        /// A factor on the style's size.
        float scale = 1;
        std::optional<std::string> link = {};

        /// When set, the run is the one placeholder character that this stands in for.
        Sprite sprite = {};
    };

    /// Always valid UTF-8.
    std::string plain;
    std::vector<Run> runs;

    /// Sizes in tags are taken in relation to `baseSize`.
    static RichText Parse(std::string_view text, float baseSize = 36);

    /// One run, with any tags left in.
    static RichText Literal(std::string_view text);

    /// For start-up: texts that are already laid out keep what they show.
    static void RegisterSprite(std::string name, Sprite sprite);
};

}
