#pragma once

#include "engine/math/color.h"

#include <string>
#include <string_view>

/// The named colours of the debug pages and log lines, and colours as numbers and hexadecimal text.
namespace Tumbletile::ColorUtilities
{

constexpr Color White = Color::Hex(0xFFFFFF);
constexpr Color Yellow = Color::Hex(0xFFFF62);
constexpr Color Green = Color::Hex(0x61FF72);
constexpr Color Red = Color::Hex(0xFF7862);
constexpr Color Cyan = Color::Hex(0x6CFFFD);
constexpr Color Gray = Color::Hex(0xC3C3C3);
constexpr Color Blue = Color::Hex(0x5698FF);
constexpr Color Magenta = Color::Hex(0xFF00FF);
constexpr Color YellowDark = Color::Hex(0x7B7200);
constexpr Color GreenDark = Color::Hex(0x00961A);
constexpr Color RedDark = Color::Hex(0xBA0801);
constexpr Color CyanDark = Color::Hex(0x008B91);

std::string ColoredText(std::string_view text, Color color);
std::string ToWhite(std::string_view text);
std::string ToYellow(std::string_view text);
std::string ToGreen(std::string_view text);
std::string ToRed(std::string_view text);
std::string ToCyan(std::string_view text);
std::string ToGray(std::string_view text);
std::string ToBlue(std::string_view text);
std::string ToMagenta(std::string_view text);
std::string ToYellowDark(std::string_view text);
std::string ToGreenDark(std::string_view text);
std::string ToRedDark(std::string_view text);
std::string ToCyanDark(std::string_view text);

/// These pack red into the highest byte and alpha into the lowest.
Color HexToColor(std::uint32_t value);
Color IntToColor(int value);
int ColorToInt(Color color);

/// Alpha in the highest byte, and each component truncated.
std::uint32_t ToUint(Color color);

Color SetAlpha(Color color, float alpha);

/// RRGGBBAA, RRGGBB and AA, in capitals.
std::string EncodeColor32(Color color);
std::string EncodeColor24(Color color);
std::string EncodeAlpha(float alpha);

/// A character that is no digit reads as F. A text that is too short throws.
Color ParseColor24(std::string_view text, std::size_t offset);
Color ParseColor32(std::string_view text, std::size_t offset);

/// Reads the two digits after `index`.
float ParseAlpha(std::string_view text, std::size_t index);

}
