/*
 * Holds colours as four floats and does arithmetic on them channel by channel, alpha included. The
 * operators clamp nothing, so sums and differences may leave 0..1 until ToRgba brings them back.
 */
#pragma once

#include "engine/math/scalar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Hue, saturation and value, each in 0..1.
struct Hsv
{
    // 0 is red, 1/3 green and 2/3 blue; 1 is red again.
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

/// An sRGB colour with straight alpha, each channel in 0..1. White by default, which tints nothing.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        // Hex(0xFFA500) gives the bytes 255, 165 and 0; the alpha is then set straight from the
        // float, without rounding to a byte.
        return Bytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }

    static constexpr Color Black() { return {0, 0, 0, 1}; }

    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Not quite the name "gray" in Parse, which is 128 / 255, about 0.502.
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    static constexpr Color Red() { return {1, 0, 0, 1}; }

    // Full green, where Parse reads "green" as the darker 0x008000.
    static constexpr Color Green() { return {0, 1, 0, 1}; }

    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

    static constexpr Color Cyan() { return {0, 1, 1, 1}; }

    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    static Color FromHsv(Hsv hsv, float alpha = 1);

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red", in either case.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Hsv ToHsv() const;

    /// As 0xRRGGBBAA.
    std::uint32_t ToRgba() const;

    /// "#RRGGBBAA".
    std::string ToHex() const;

    /// "#RRGGBB".
    std::string ToHexRgb() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color operator+(Color x, Color y)
{
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

constexpr Color operator-(Color x, Color y)
{
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

constexpr Color operator*(Color x, Color y)
{
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

// Fades as well as darkens, since the alpha is scaled too: White() * 0.5f is grey at half alpha.
constexpr Color operator*(Color color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

// A t outside 0..1 goes past the ends: from 0 to 1 with t at 1.5 gives 1.5.
constexpr Color LerpUnclamped(Color from, Color to, float t)
{
    return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

} // namespace Tumbletile
