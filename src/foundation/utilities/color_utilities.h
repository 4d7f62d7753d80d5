#pragma once

#include "engine/math/color.h"

#include <string>
#include <string_view>

namespace Tumbletile::ColorUtilities
{

// The named colours of the debug pages and log lines, and the functions that wrap a text in one.

constexpr Color White = Color::Hex(0xFFFFFF);
constexpr Color Yellow = Color::Hex(0xFFFF62);
constexpr Color Green = Color::Hex(0x61FF72);
constexpr Color Red = Color::Hex(0xFF7862);
constexpr Color Cyan = Color::Hex(0x6CFFFD);

inline std::string ColoredText(std::string_view text, Color color)
{
    return "<color=" + color.ToHex() + ">" + std::string(text) + "</color>";
}

inline std::string ToWhite(std::string_view text)
{
    return ColoredText(text, White);
}
inline std::string ToYellow(std::string_view text)
{
    return ColoredText(text, Yellow);
}
inline std::string ToGreen(std::string_view text)
{
    return ColoredText(text, Green);
}
inline std::string ToRed(std::string_view text)
{
    return ColoredText(text, Red);
}
inline std::string ToCyan(std::string_view text)
{
    return ColoredText(text, Cyan);
}

}
