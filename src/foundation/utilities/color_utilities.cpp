/*
 * Colours are converted here between float components, packed integers and hexadecimal text, and
 * text is wrapped in colour tags. The colour encoders go through `ColorToInt`, which rounds and
 * puts red on top, and the parsers read the same order of digits back. `ToUint` has a layout and a
 * rounding of its own, so its result must not be passed to `HexToColor`.
 */
#include "foundation/utilities/color_utilities.h"

#include "foundation/utilities/math_utilities.h"

#include <algorithm>

namespace Tumbletile::ColorUtilities
{
namespace
{

using namespace MathUtilities;

std::uint32_t RoundToByte(float component)
{
    // Rounds to the nearest: 0.5 gives 127.5 and so 128. Nothing is clamped here, so a component
    // must lie within 0 to 1 to fit its byte.
    return static_cast<std::uint32_t>(std::lrint(component * 255));
}

std::uint32_t ParseDigits(std::string_view text, std::size_t offset, std::size_t count)
{
    // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
    // Eight digits fill the value exactly.
    std::uint32_t value = 0;
    for (std::size_t index = offset; index < offset + count; ++index)
        value = value * 16 + HexToDecimal(text.at(index));
    return value;
}

}

std::string ColoredText(std::string_view text, Color color)
{
    // The tag has eight digits, so the colour's alpha applies to the text too.
    return "<color=#" + EncodeColor32(color) + ">" + std::string(text) + "</color>";
}

std::string ToWhite(std::string_view text)
{
    return ColoredText(text, White);
}

std::string ToYellow(std::string_view text)
{
    return ColoredText(text, Yellow);
}

std::string ToGreen(std::string_view text)
{
    return ColoredText(text, Green);
}

std::string ToRed(std::string_view text)
{
    return ColoredText(text, Red);
}

std::string ToCyan(std::string_view text)
{
    return ColoredText(text, Cyan);
}

std::string ToGray(std::string_view text)
{
    return ColoredText(text, Gray);
}

std::string ToBlue(std::string_view text)
{
    return ColoredText(text, Blue);
}

std::string ToMagenta(std::string_view text)
{
    return ColoredText(text, Magenta);
}

std::string ToYellowDark(std::string_view text)
{
    return ColoredText(text, YellowDark);
}

std::string ToGreenDark(std::string_view text)
{
    return ColoredText(text, GreenDark);
}

std::string ToRedDark(std::string_view text)
{
    return ColoredText(text, RedDark);
}

std::string ToCyanDark(std::string_view text)
{
    return ColoredText(text, CyanDark);
}

Color HexToColor(std::uint32_t value)
{
    return Color::Bytes(value >> 24, value >> 16, value >> 8, value);
}

Color IntToColor(int value)
{
    return HexToColor(static_cast<std::uint32_t>(value));
}

int ColorToInt(Color color)
{
    // With red at 128 or more the result is negative: opaque pure red is 0xFF0000FF, or -16776961.
    // Only the bits matter.
    return static_cast<int>(RoundToByte(color.r) << 24 | RoundToByte(color.g) << 16 | RoundToByte(color.b) << 8 |
                            RoundToByte(color.a));
}

std::uint32_t ToUint(Color color)
{
    // Clamped and cut, not rounded: 0.5 gives 127 here but 128 in `ColorToInt`.
    const auto toByte = [](float component) { return static_cast<std::uint32_t>(Math::Clamp01(component) * 255); };
    return toByte(color.a) << 24 | toByte(color.r) << 16 | toByte(color.g) << 8 | toByte(color.b);
}

Color SetAlpha(Color color, float alpha)
{
    return color.WithAlpha(Math::Clamp01(alpha));
}

std::string EncodeColor32(Color color)
{
    return DecimalToHex32(ColorToInt(color));
}

std::string EncodeColor24(Color color)
{
    // The shift drops alpha. A negative number is filled with ones from the top, so only the low
    // 24 bits hold the colour.
    return DecimalToHex24(ColorToInt(color) >> 8);
}

std::string EncodeAlpha(float alpha)
{
    return DecimalToHex8(static_cast<int>(RoundToByte(Math::Clamp01(alpha))));
}

Color ParseColor24(std::string_view text, std::size_t offset)
{
    return Color::Hex(ParseDigits(text, offset, 6));
}

Color ParseColor32(std::string_view text, std::size_t offset)
{
    return HexToColor(ParseDigits(text, offset, 8));
}

float ParseAlpha(std::string_view text, std::size_t index)
{
    // `index` is the character before the digits: for "^80" and 0 it reads "80", which is 128 /
    // 255, about 0.5.
    return static_cast<float>(ParseDigits(text, index + 1, 2)) / 255;
}

}
