/*
 * Converts colours between text, HSV and packed bytes. Parse takes a leading # as a sign of hex
 * digits and anything else as a name, and gives nothing where the text does not fit. On the way
 * out, ToHexRgb cuts down the text of ToHex, which spells out the number from ToRgba, so the three
 * agree on rounding.
 */
#include "engine/math/color.h"

#include "runtime/strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Tumbletile
{
namespace
{

constexpr auto Names = std::to_array<std::pair<std::string_view, std::uint32_t>>({
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"lightblue", 0xADD8E6},
    {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"silver", 0xC0C0C0},
    {"teal", 0x008080},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
});

std::optional<Color> ParseName(std::string_view text)
{
    for (const auto& [name, rgb] : Names)
    {
        if (Strings::EqualsIgnoreCase(name, text))
        {
            return Color::Hex(rgb);
        }
    }
    return std::nullopt;
}

std::optional<Color> ParseDigits(std::string_view digits)
{
    // Up to four digits are read one to a channel, more in pairs; lengths such as 0, 5 or 7 then
    // fail the check below.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
    {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < digits.size(); ++i)
    {
        const char* first = digits.data() + i * width;
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width)
        {
            return std::nullopt;
        }
        if (width == 1)
        {
            // Doubles the digit: F becomes 0xFF, 8 becomes 0x88.
            channels[i] *= 0x11;
        }
    }
    return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

std::uint32_t ToByte(float channel)
{
    // Sums of colours may leave 0..1; unclamped, they would spill into the neighbouring channel in
    // ToRgba.
    return static_cast<std::uint32_t>(Math::RoundToInt(Math::Clamp01(channel) * 255));
}

} // namespace

Color Color::FromHsv(Hsv hsv, float alpha)
{
    const auto channel = [&](float sectorOffset) {
        const float sector = Math::Repeat(sectorOffset + hsv.hue * 6, 6);
        // At hue 0, red's sector 5 gives -1, clamped to 0, so red keeps the full value; green's 3
        // and blue's 1 give 1, so both drop to value * (1 - saturation).
        return hsv.value * (1 - hsv.saturation * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::Parse(std::string_view text)
{
    return text.starts_with('#') ? ParseDigits(text.substr(1)) : ParseName(text);
}

Hsv Color::ToHsv() const
{
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and stopping here also keeps black from dividing by a zero value.
    if (chroma <= 0)
    {
        return {0, 0, value};
    }
    float sector = 4 + (r - g) / chroma;
    if (value == r)
    {
        sector = (g - b) / chroma;
    }
    else if (value == g)
    {
        sector = 2 + (b - r) / chroma;
    }
    // Magenta has sector -1, which wraps to a hue of 5/6.
    return {Math::Repeat(sector / 6, 1), chroma / value, value};
}

std::uint32_t Color::ToRgba() const
{
    return ToByte(r) << 24 | ToByte(g) << 16 | ToByte(b) << 8 | ToByte(a);
}

std::string Color::ToHex() const
{
    const std::uint32_t rgba = ToRgba();
    std::string text = "#";
    for (int shift = 28; shift >= 0; shift -= 4)
    {
        text += "0123456789ABCDEF"[(rgba >> shift) & 0xF];
    }
    return text;
}

std::string Color::ToHexRgb() const
{
    return ToHex().substr(0, 7);
}

} // namespace Tumbletile
