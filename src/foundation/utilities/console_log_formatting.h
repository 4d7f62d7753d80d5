#pragma once

#include "runtime/format.h"

namespace Tumbletile::ConsoleLogFormatting
{

// Rich-text markup for log lines.

inline std::string Bold(const std::string& text)
{
    return "<b>" + text + "</b>";
}

inline std::string Italic(const std::string& text)
{
    return "<i>" + text + "</i>";
}

/// `color` is a name such as "red", or a code.
inline std::string Color(std::string_view text, std::string_view color)
{
    return Format("<color={0}>{1}</color>", color, text);
}

inline std::string Size(std::string_view text, int size)
{
    return Format("<size={0}>{1}</size>", size, text);
}

}
