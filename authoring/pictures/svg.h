#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Tumbletile::Pictures
{

/// A colour as red, green and blue from 0 to 255.
struct Rgb
{
    double r = 0;
    double g = 0;
    double b = 0;

    static Rgb Hex(std::uint32_t hex);
    std::string Text() const;
    /// Part of the way to `other`: 0 keeps this colour, 1 gives the other.
    Rgb Mix(Rgb other, double amount) const;
    Rgb Darker(double amount) const { return Mix({0, 0, 0}, amount); }
    Rgb Lighter(double amount) const { return Mix({255, 255, 255}, amount); }
};

/// The same numbers for the same seed, on every machine.
class Random
{
public:
    explicit Random(std::uint64_t seed);

    /// In [0, 1).
    double Next();
    double Range(double low, double high) { return low + (high - low) * Next(); }
    /// In [0, count).
    int Below(int count);
    bool Chance(double probability) { return Next() < probability; }

private:
    std::uint64_t _state;
};

/// An SVG document written as text, in two layers: the scene, and the lights that the night's shade leaves bright.
class Svg
{
public:
    Svg(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// A vertical gradient with its stops, as "offset colour" pairs; returns the fill that uses it.
    std::string VerticalGradient(std::initializer_list<std::pair<double, Rgb>> stops);
    /// Fades from the colour at the centre to nothing at the edge.
    std::string RadialGlow(Rgb colour, double opacity);

    void Add(std::string_view element) { _scene += element; }
    void AddLight(std::string_view element) { _lights += element; }

    /// Covers the scene so far, but not its lights, with a colour.
    void Shade(Rgb colour, double opacity);

    std::string Text() const;

private:
    int _width;
    int _height;
    int _gradients = 0;
    std::map<std::string, std::string> _glows;
    std::string _defs;
    std::string _scene;
    std::string _lights;
};

/// Formats a number for an attribute, with at most two decimals.
std::string N(double value);

}
