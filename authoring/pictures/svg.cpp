/*
 * Assembles an SVG document from strings and supplies the colours, random numbers and number
 * formatting that go into it. Gradients collect in the definitions and are used through the
 * reference that is returned, while shapes collect in the scene or the lights. Text joins the
 * three in that order.
 */
#include "svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tumbletile::Pictures
{

Rgb Rgb::Hex(std::uint32_t hex)
{
    // Takes the bytes from the top down: 0xFFD6A0 becomes 255, 214, 160.
    return {static_cast<double>((hex >> 16) & 0xFF), static_cast<double>((hex >> 8) & 0xFF),
            static_cast<double>(hex & 0xFF)};
}

std::string Rgb::Text() const
{
    // Channels are doubles and Mix does not limit its amount, so values are rounded and clamped
    // here. That also keeps the text at seven characters, which with the terminator fills the
    // buffer exactly.
    const auto byte = [](double value) { return std::clamp(static_cast<int>(std::lround(value)), 0, 255); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(r), byte(g), byte(b));
    return text;
}

Rgb Rgb::Mix(Rgb other, double amount) const
{
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount};
}

Random::Random(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

double Random::Next()
{
    // splitmix64
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is just
    // under 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

int Random::Below(int count)
{
    // The minimum guards against a product that rounds up to count. A count of at least 1 is
    // expected; 0 would give -1.
    return std::min(count - 1, static_cast<int>(Next() * count));
}

std::string N(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string result = text;
    // Stops at the decimal point at the latest, so 100.00 becomes 100 and not 1, and 2.50 becomes
    // 2.5.
    while (result.back() == '0')
        result.pop_back();
    if (result.back() == '.')
        result.pop_back();
    // A tiny negative such as -0.001 has shrunk to -0 by now.
    return result == "-0" ? "0" : result;
}

Svg::Svg(int width, int height) : _width(width), _height(height) {}

std::string Svg::VerticalGradient(std::initializer_list<std::pair<double, Rgb>> stops)
{
    // Both kinds of gradient share this counter, so their ids cannot collide.
    const std::string id = "g" + std::to_string(++_gradients);
    _defs += "<linearGradient id=\"" + id + "\" x2=\"0\" y2=\"1\">";
    for (const auto& [offset, colour] : stops)
        _defs += "<stop offset=\"" + N(offset) + "\" stop-color=\"" + colour.Text() + "\"/>";
    _defs += "</linearGradient>";
    return "url(#" + id + ")";
}

std::string Svg::RadialGlow(Rgb colour, double opacity)
{
    // Opacities that print alike share one definition: 0.5 and 0.501 both give 0.5.
    const std::string key = colour.Text() + N(opacity);
    if (const auto known = _glows.find(key); known != _glows.end())
        return known->second;
    const std::string id = "g" + std::to_string(++_gradients);
    _defs += "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + colour.Text() +
             "\" stop-opacity=\"" + N(opacity) + "\"/><stop offset=\"1\" stop-color=\"" + colour.Text() +
             "\" stop-opacity=\"0\"/></radialGradient>";
    return _glows[key] = "url(#" + id + ")";
}

void Svg::Shade(Rgb colour, double opacity)
{
    // Only shapes already in the scene are covered; anything added afterwards stays unshaded.
    _scene += "<rect width=\"" + std::to_string(_width) + "\" height=\"" + std::to_string(_height) + "\" fill=\"" +
              colour.Text() + "\" opacity=\"" + N(opacity) + "\"/>";
}

std::string Svg::Text() const
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(_width) + "\" height=\"" +
           std::to_string(_height) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"><defs>" + _defs +
           "</defs>" + _scene + _lights + "</svg>\n";
}

}
