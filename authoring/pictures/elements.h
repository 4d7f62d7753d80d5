/*
 * Layers scene painting: a look chosen from a season and a time of day, then plain shapes, then
 * whole things made of them. The painting functions take the Svg by reference and return nothing,
 * so a picture grows through a sequence of calls on one document. Paint and path data pass between
 * the shape helpers as strings. Parts that need chance borrow the caller's generator, so the order
 * of calls can matter to more than stacking.
 */
#pragma once

#include "svg.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Tumbletile::Pictures
{

enum class Season
{
    Spring,
    Summer,
    Autumn,
    Winter,
};

enum class Daytime
{
    Morning,
    Day,
    Sunset,
    Night,
};

/// The colours of one season at one time of day.
struct Look
{
    // Neither this nor the time has a default, so both must be set before Snowy() or Dark() is
    // asked.
    Season season;
    Daytime time;

    // The eight colours default to an empty Rgb, so Look{Season::Winter, Daytime::Night} is
    // complete enough for Snowy() and Dark(), which are then both true.
    Rgb skyTop = {}, skyBottom = {};
    Rgb groundTop = {}, groundBottom = {};
    Rgb leaf = {}, leafDark = {};
    Rgb waterTop = {}, waterBottom = {};

    // Returns by value, so a scene can adjust its own look without changing another's.
    static Look Of(Season season, Daytime time);
    bool Snowy() const { return season == Season::Winter; }
    // Sunset does not count as dark; only Night does.
    bool Dark() const { return time == Daytime::Night; }
    /// Where far things fade to.
    Rgb Haze() const { return skyBottom; }
};

/// The shapes that things are made of. Every colour goes through the look being painted.
namespace Paint
{

Rgb C(Rgb colour);
// The result is meant for the `paint` argument of the shapes below, as in Circle(svg, x, y, r,
// Fill(colour)).
std::string Fill(Rgb colour);
/// A fill with a darker edge round it.
std::string Solid(Rgb colour, double edge = 4);
std::string Line(Rgb colour, double width);
void Circle(Svg& svg, double x, double y, double r, const std::string& paint);
void Ellipse(Svg& svg, double x, double y, double rx, double ry, const std::string& paint);
void Rect(Svg& svg, double x, double y, double w, double h, const std::string& paint, double round = 0);
// Both strings have the same type, so swapping path data and paint still compiles.
void Path(Svg& svg, const std::string& d, const std::string& paint);
std::string Move(double x, double y);
std::string To(double x, double y);
// The control point comes before the end point, as in SVG's own quadratic command.
std::string Quad(double cx, double cy, double x, double y);
// Takes a braced list written at the call, such as Polygon({{0, 0}, {10, 0}, {5, 8}}) for a
// triangle; a vector built at run time does not convert.
std::string Polygon(std::initializer_list<std::pair<double, double>> points);

}

/// The parts that scenes are made of. (x, y) is where a thing stands on the ground, and `size` about its height.
namespace Draw
{

// The generator is not const: draws made here advance it for the caller, so adding or moving such
// a call can change what later parts look like.
void Sky(Svg& svg, const Look& look, Random& random, double horizon);
void Clouds(Svg& svg, const Look& look, Random& random, int count, double top, double bottom);
/// A band of rolling land from `y` down to the bottom, `far` from 0 (near) to 1 (far).
void Hills(Svg& svg, const Look& look, Random& random, double y, double height, double far);
void Mountains(Svg& svg, const Look& look, Random& random, double baseY, double height);
/// Water from `y` to `bottom`.
void Water(Svg& svg, const Look& look, Random& random, double y, double bottom);
void Ground(Svg& svg, const Look& look, double y, double bottom);

// SVG paints later elements over earlier ones, so add distant things before near ones.
void RoundTree(Svg& svg, const Look& look, double x, double y, double size);
void PineTree(Svg& svg, const Look& look, double x, double y, double size);
void PalmTree(Svg& svg, const Look& look, double x, double y, double size, bool leanLeft);
void House(Svg& svg, const Look& look, double x, double y, double size, Rgb wall, Rgb roof);
void TallHouse(Svg& svg, const Look& look, double x, double y, double width, double height, Rgb wall, Rgb roof);
void Windmill(Svg& svg, const Look& look, double x, double y, double size, double turn);
void Lighthouse(Svg& svg, const Look& look, double x, double y, double size);
void Boat(Svg& svg, const Look& look, double x, double y, double size, Rgb sail, Rgb hull);
void Balloon(Svg& svg, const Look& look, double x, double y, double size, Rgb a, Rgb b);
// There is no look here to ask about season or time; whatever depends on them must come in through
// the arguments.
void Kite(Svg& svg, double x, double y, double size, double tilt, Rgb a, Rgb b, double tailX);
void Castle(Svg& svg, const Look& look, double x, double y, double size, Rgb flag);
void Tent(Svg& svg, const Look& look, double x, double y, double size, Rgb colour);
void Campfire(Svg& svg, double x, double y, double size);
void Barn(Svg& svg, const Look& look, double x, double y, double size);
void Silo(Svg& svg, const Look& look, double x, double y, double size);
void HayBale(Svg& svg, double x, double y, double size);
// Without a look this cannot tell night from day, so the caller decides on `lantern`, for example
// by passing look.Dark().
void Pumpkin(Svg& svg, double x, double y, double size, bool lantern);
void Flower(Svg& svg, double x, double y, double size, Rgb petals);
void Sunflower(Svg& svg, double x, double y, double size);
void Tulip(Svg& svg, double x, double y, double size, Rgb colour);
void Fence(Svg& svg, const Look& look, double x0, double x1, double y, double size);
void Snowman(Svg& svg, double x, double y, double size, Rgb scarf);
void Bird(Svg& svg, double x, double y, double size, Rgb colour);
void Butterfly(Svg& svg, double x, double y, double size, Rgb colour);
void Bee(Svg& svg, double x, double y, double size);
void Fish(Svg& svg, double x, double y, double size, Rgb body, Rgb fin, bool faceLeft);
// The generator comes last here, not ahead of the numbers as in the other parts that take one.
void Coral(Svg& svg, double x, double y, double size, Rgb colour, Random& random);
void Seaweed(Svg& svg, double x, double y, double size, Rgb colour);
void Starfish(Svg& svg, double x, double y, double size, Rgb colour, double turn);
void Shell(Svg& svg, double x, double y, double size, Rgb colour);
// The ranges go axis by axis, not corner by corner: x from 100 to 300 and y from 400 to 900 is
// passed as 100, 300, 400, 900.
void Bubbles(Svg& svg, Random& random, int count, double x0, double x1, double y0, double y1);
void Chest(Svg& svg, double x, double y, double size);
void Rainbow(Svg& svg, double x, double y, double radius);
// Knows nothing of the season, so a scene has to check look.Snowy() itself if flakes belong only
// to winter.
void Snowflakes(Svg& svg, Random& random, int count);
void Fireflies(Svg& svg, Random& random, int count, double top, double bottom);
void Picnic(Svg& svg, double x, double y, double size);
void Canoe(Svg& svg, double x, double y, double size, Rgb colour);
void Cabin(Svg& svg, const Look& look, double x, double y, double size);
void Hut(Svg& svg, const Look& look, double x, double y, double size);
void Cow(Svg& svg, double x, double y, double size, bool faceLeft);

}

/// Bright colours that things are painted in, picked by index.
Rgb Bright(int index);

}
