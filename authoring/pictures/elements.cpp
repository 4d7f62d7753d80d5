/*
 * Paints scenery as SVG text: the `Draw` functions build path strings and paint attributes with
 * the `Paint` helpers and hand them to the Svg, where later shapes cover earlier ones, so call
 * order is depth. Look::Of must run before drawing, because it also stores its result in TheLook,
 * which C, Window and SnowCap read whatever `look` a function is given. Things on the ground
 * usually have the middle of their foot at (x, y), with y growing downwards, and scale their parts
 * by `s`, taken from `size`. Lamps, flames and their glows go through AddLight in fixed colours
 * that C does not tint.
 */
#include "elements.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace Tumbletile::Pictures
{
namespace
{

constexpr double Pi = std::numbers::pi;

/// The look being painted: every colour of a thing goes through `C`, so that one scene reads as one light.
Look TheLook = Look::Of(Season::Summer, Daytime::Day);

}

namespace Paint
{

// Fill, Solid and Line call this themselves, so they must be given untinted colours, or the tint
// goes on twice. Night passes the largest amount to Mix, 0.55 against 0.1 in the morning; by day a
// colour stays as it is.
Rgb C(Rgb colour)
{
    switch (TheLook.time)
    {
    case Daytime::Morning:
        return colour.Mix(Rgb::Hex(0xFFE3C4), 0.1);
    case Daytime::Day:
        return colour;
    case Daytime::Sunset:
        return colour.Mix(Rgb::Hex(0xFF8F70), 0.18);
    case Daytime::Night:
        return colour.Mix(Rgb::Hex(0x23306E), 0.55);
    }
    return colour;
}

// The text starts with a space because the shape functions append it straight after a closing
// quote. A paint string written by hand needs the same space.
std::string Fill(Rgb colour)
{
    return " fill=\"" + C(colour).Text() + "\"";
}

/// A fill with the thing's darker edge round it.
std::string Solid(Rgb colour, double edge)
{
    return " fill=\"" + C(colour).Text() + "\" stroke=\"" + C(colour.Darker(0.35)).Text() + "\" stroke-width=\"" +
           N(edge) + "\"";
}

// SVG fills even an open path, in black unless told otherwise, so a bare stroke has to turn the
// fill off.
std::string Line(Rgb colour, double width)
{
    return " fill=\"none\" stroke=\"" + C(colour).Text() + "\" stroke-width=\"" + N(width) + "\"";
}

void Circle(Svg& svg, double x, double y, double r, const std::string& paint)
{
    svg.Add("<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"" + N(r) + "\"" + paint + "/>");
}

void Ellipse(Svg& svg, double x, double y, double rx, double ry, const std::string& paint)
{
    svg.Add("<ellipse cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) + "\"" + paint +
            "/>");
}

void Rect(Svg& svg, double x, double y, double w, double h, const std::string& paint, double round)
{
    svg.Add("<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) + "\" rx=\"" +
            N(round) + "\"" + paint + "/>");
}

void Path(Svg& svg, const std::string& d, const std::string& paint)
{
    svg.Add("<path d=\"" + d + "\"" + paint + "/>");
}

std::string Move(double x, double y)
{
    return "M" + N(x) + " " + N(y);
}

std::string To(double x, double y)
{
    return "L" + N(x) + " " + N(y);
}

// The curve ends at (x, y) and only leans towards (cx, cy). Its middle lies halfway between the
// chord's middle and that point, so a control point 60 above the chord lifts the curve by 30.
std::string Quad(double cx, double cy, double x, double y)
{
    return "Q" + N(cx) + " " + N(cy) + " " + N(x) + " " + N(y);
}

// The result is closed and begins with its own M, so several can be joined into one `d`, as
// Pumpkin does for its face.
std::string Polygon(std::initializer_list<std::pair<double, double>> points)
{
    std::string d;
    for (const auto& [x, y] : points)
        d += (d.empty() ? Move(x, y) : To(x, y));
    return d + "Z";
}

}

namespace
{

using namespace Paint;

/// A smooth line through the points, closed down to `bottom`.
std::string SmoothLand(const std::vector<std::pair<double, double>>& points, double bottom)
{
    // `points` must not be empty, since the first and last are read without a check. The outline
    // starts at `bottom` below the first point and comes back to `bottom` below the last.
    std::string d = Move(points.front().first, bottom) + To(points.front().first, points.front().second);
    for (std::size_t index = 0; index + 1 < points.size(); ++index)
    {
        // Each stretch is a cubic curve from p1 to p2, with control points set off by a sixth of
        // the distance between the neighbours. For points at 0, 100, 200 and 300 the controls
        // between 100 and 200 are at 133.3 and 166.7. The next stretch has the same slope at p2,
        // so there is no kink. At both ends the outermost point serves as its own neighbour.
        const auto& p0 = points[index == 0 ? 0 : index - 1];
        const auto& p1 = points[index];
        const auto& p2 = points[index + 1];
        const auto& p3 = points[std::min(points.size() - 1, index + 2)];
        d += "C" + N(p1.first + (p2.first - p0.first) / 6) + " " + N(p1.second + (p2.second - p0.second) / 6) + " " +
             N(p2.first - (p3.first - p1.first) / 6) + " " + N(p2.second - (p3.second - p1.second) / 6) + " " +
             N(p2.first) + " " + N(p2.second);
    }
    return d + To(points.back().first, bottom) + "Z";
}

void Window(Svg& svg, double x, double y, double w, double h)
{
    if (TheLook.Dark())
    {
        svg.AddLight("<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) +
                     "\" rx=\"" + N(w * 0.15) + "\" fill=\"#FFD76E\" stroke=\"#8A5A1E\" stroke-width=\"3\"/>");
        svg.AddLight("<circle cx=\"" + N(x + w / 2) + "\" cy=\"" + N(y + h / 2) + "\" r=\"" + N(w * 1.8) +
                     "\" fill=\"" + svg.RadialGlow(Rgb::Hex(0xFFD76E), 0.45) + "\"/>");
        return;
    }
    Rect(svg, x, y, w, h, Solid(Rgb::Hex(0x9FDBFF), 3), w * 0.15);
    Path(svg, Move(x + w / 2, y) + To(x + w / 2, y + h) + Move(x, y + h / 2) + To(x + w, y + h / 2),
         Line(Rgb::Hex(0xFFFFFF), 3));
}

// Callers paint this first and centre it on the foot, so the thing itself covers the back of the
// ellipse and the front shows below it. A half-width of 80 gives a half-height of 14.4.
void Shadow(Svg& svg, double x, double y, double rx)
{
    Ellipse(svg, x, y, rx, rx * 0.18, " fill=\"#10301A\" opacity=\"0.2\"");
}

// Callers pass the outline in any season, since nothing is added unless TheLook is snowy. The call
// has to come after the roof or branch that the snow lies on. The white takes the tint of the hour
// through Fill.
void SnowCap(Svg& svg, const std::string& d)
{
    if (TheLook.Snowy())
        Path(svg, d, Fill(Rgb::Hex(0xFFFFFF)));
}

}

// The time chooses the sky, and the season the ground and leaves, so the two combine freely.
// Ground, leaf and water colours stay untinted here, because C adds the light when they are
// painted.
Look Look::Of(Season season, Daytime time)
{
    Look look{.season = season, .time = time};
    switch (time)
    {
    case Daytime::Morning:
        look.skyTop = Rgb::Hex(0x7CC6F5);
        look.skyBottom = Rgb::Hex(0xFFE2C2);
        break;
    case Daytime::Day:
        look.skyTop = Rgb::Hex(0x3AA0F5);
        look.skyBottom = Rgb::Hex(0xDDF5FF);
        break;
    case Daytime::Sunset:
        look.skyTop = Rgb::Hex(0x7A52E0);
        look.skyBottom = Rgb::Hex(0xFFB36B);
        break;
    case Daytime::Night:
        look.skyTop = Rgb::Hex(0x10163A);
        look.skyBottom = Rgb::Hex(0x46299A);
        break;
    }
    switch (season)
    {
    case Season::Spring:
        look.groundTop = Rgb::Hex(0xA8EC78);
        look.groundBottom = Rgb::Hex(0x52BA4A);
        look.leaf = Rgb::Hex(0x8BE05E);
        look.leafDark = Rgb::Hex(0x3FA84A);
        break;
    case Season::Summer:
        look.groundTop = Rgb::Hex(0x8FE04A);
        look.groundBottom = Rgb::Hex(0x45B52E);
        look.leaf = Rgb::Hex(0x5CC84A);
        look.leafDark = Rgb::Hex(0x2F8E3C);
        break;
    case Season::Autumn:
        look.groundTop = Rgb::Hex(0xE6CB6A);
        look.groundBottom = Rgb::Hex(0xB98A3A);
        look.leaf = Rgb::Hex(0xFFA424);
        look.leafDark = Rgb::Hex(0xD8572E);
        break;
    case Season::Winter:
        look.groundTop = Rgb::Hex(0xFFFFFF);
        look.groundBottom = Rgb::Hex(0xCFE4FA);
        look.leaf = Rgb::Hex(0x3E9E6E);
        look.leafDark = Rgb::Hex(0x1F6B4E);
        break;
    }
    look.waterTop = Rgb::Hex(0x62C4FF);
    look.waterBottom = Rgb::Hex(0x2F86E8);
    // Another Look made while a scene is being painted changes the tint, snow and windows of
    // everything painted after it, even where the first one is still passed along.
    TheLook = look;
    return look;
}

Rgb Bright(int index)
{
    static const Rgb colours[] = {Rgb::Hex(0xFF6F6F), Rgb::Hex(0xFFC93C), Rgb::Hex(0x62C4FF), Rgb::Hex(0xB48CFF),
                                  Rgb::Hex(0x8FE04A), Rgb::Hex(0xFF9A3C), Rgb::Hex(0xFF8AC8), Rgb::Hex(0x4FD6C8)};
    // The remainder of a negative number is negative in C++, so 8 is added before the second
    // modulo: -1 gives 7, the last colour, and 8 gives 0. The eights must match the length of the
    // table.
    return colours[((index % 8) + 8) % 8];
}

namespace Draw
{

using namespace Paint;

void Sky(Svg& svg, const Look& look, Random& random, double horizon)
{
    // The second stop sits at the horizon's share of the height, 0.6 for a horizon at 600 in a
    // picture 1000 high. Below it the gradient keeps `skyBottom`.
    const std::string sky = svg.VerticalGradient({{0, look.skyTop}, {horizon / svg.Height(), look.skyBottom}});
    svg.Add("<rect width=\"" + std::to_string(svg.Width()) + "\" height=\"" + std::to_string(svg.Height()) +
            "\" fill=\"" + sky + "\"/>");
    const double w = svg.Width();
    // These colours already belong to the hour, so they are written directly and not through C.
    // Each glow goes in before its disc. Night makes 281 calls to `random` where the other times
    // make one, so whatever is painted next from the same `random` lands elsewhere.
    switch (look.time)
    {
    case Daytime::Morning: {
        const double x = random.Range(0.15, 0.35) * w;
        svg.Add("<circle cx=\"" + N(x) + "\" cy=\"" + N(horizon * 0.55) + "\" r=\"220\" fill=\"" +
                svg.RadialGlow(Rgb::Hex(0xFFF3C4), 0.8) + "\"/>");
        Circle(svg, x, horizon * 0.55, 70, " fill=\"#FFF0B0\"");
        break;
    }
    case Daytime::Day: {
        const double x = random.Range(0.65, 0.85) * w;
        svg.Add("<circle cx=\"" + N(x) + "\" cy=\"140\" r=\"230\" fill=\"" + svg.RadialGlow(Rgb::Hex(0xFFFBD6), 0.85) +
                "\"/>");
        Circle(svg, x, 140, 74, " fill=\"#FFE66B\" stroke=\"#FFC93C\" stroke-width=\"8\"");
        break;
    }
    case Daytime::Sunset: {
        const double x = random.Range(0.3, 0.7) * w;
        svg.Add("<circle cx=\"" + N(x) + "\" cy=\"" + N(horizon - 40) + "\" r=\"330\" fill=\"" +
                svg.RadialGlow(Rgb::Hex(0xFFDB57), 0.75) + "\"/>");
        Circle(svg, x, horizon - 40, 110, " fill=\"#FFB347\" stroke=\"#FF8A3C\" stroke-width=\"8\"");
        break;
    }
    case Daytime::Night: {
        for (int star = 0; star < 70; ++star)
        {
            const double r = random.Range(1.5, 4.5);
            Circle(svg, random.Range(0, w), random.Range(0, horizon * 0.9), r,
                   " fill=\"#FFF6D0\" opacity=\"" + N(random.Range(0.5, 1)) + "\"");
        }
        const double x = random.Range(0.6, 0.85) * w;
        svg.Add("<circle cx=\"" + N(x) + "\" cy=\"150\" r=\"200\" fill=\"" + svg.RadialGlow(Rgb::Hex(0xFFF6D0), 0.35) +
                "\"/>");
        // Both arcs run round the left side: the outer one down to (x + 10, 219), the narrower
        // inner one back up to the start. Between them remains a crescent that is open to the
        // right.
        Path(svg, Move(x, 90) + "A70 70 0 1 0 " + N(x + 10) + " 219A56 64 0 1 1 " + N(x) + " 90Z",
             " fill=\"#FFF3B8\" stroke=\"#FFD76E\" stroke-width=\"5\"");
        break;
    }
    }
}

void Clouds(Svg& svg, const Look& look, Random& random, int count, double top, double bottom)
{
    const Rgb white = look.Dark() ? Rgb::Hex(0x6B6FA8) : Rgb::Hex(0xFFFFFF);
    const Rgb under = look.time == Daytime::Sunset ? Rgb::Hex(0xFFC4A8) : C(Rgb::Hex(0xD9EEFF));
    const std::string fill = svg.VerticalGradient({{0, white}, {0.55, white}, {1, under}});
    for (int cloud = 0; cloud < count; ++cloud)
    {
        // Each cloud gets its own slot of the width, which spreads them over the picture: with
        // four in a width of 1200, cloud 2 lands between 630 and 870.
        const double x = (cloud + random.Range(0.1, 0.9)) * svg.Width() / count;
        const double y = random.Range(top, bottom);
        const double s = random.Range(0.6, 1.1);
        svg.Add("<path transform=\"translate(" + N(x) + " " + N(y) + ") scale(" + N(s * (random.Chance(0.5) ? 1 : -1)) +
                " " + N(s) +
                ")\" d=\"M-130 40a42 42 0 0 1 4-84a62 62 0 0 1 112-40a54 54 0 0 1 92 36a45 45 0 1 1 30 88Z\" "
                "fill=\"" +
                fill + "\" opacity=\"" + N(look.Dark() ? 0.7 : 0.95) + "\"/>");
    }
}

// `far` fades the land into the haze: 1 asks for 0.55 of it at the top and 0.45 at the bottom, 0
// for none. The line wanders from `height` above y to 0.4 of it below, so y 600 and height 100
// give 500 to 640.
void Hills(Svg& svg, const Look& look, Random& random, double y, double height, double far)
{
    std::vector<std::pair<double, double>> points;
    for (double x = -80; x < svg.Width() + 240; x += random.Range(180, 320))
        points.emplace_back(x, y + random.Range(-height, height * 0.4));
    const Rgb top = look.groundTop.Mix(look.Haze(), far * 0.55);
    const Rgb bottom = look.groundBottom.Mix(look.Haze(), far * 0.45);
    const std::string fill = svg.VerticalGradient({{0, C(top)}, {1, C(bottom)}});
    Path(svg, SmoothLand(points, svg.Height() + 10),
         " fill=\"" + fill + "\" stroke=\"" + C(top.Lighter(0.3)).Text() + "\" stroke-width=\"6\"");
}

void Mountains(Svg& svg, const Look& look, Random& random, double baseY, double height)
{
    const Rgb rock = Rgb::Hex(0x7D8FC4).Mix(look.Haze(), 0.35);
    double x = random.Range(-220, -80);
    while (x < svg.Width() + 100)
    {
        const double w = random.Range(300, 460);
        const double h = height * random.Range(0.65, 1);
        const double peak = x + w * random.Range(0.4, 0.6);
        Path(svg,
             Move(x, baseY) + Quad(peak - w * 0.2, baseY - h * 0.6, peak, baseY - h) +
                 Quad(peak + w * 0.2, baseY - h * 0.6, x + w, baseY) + "Z",
             Solid(rock, 4));
        // The lit flank repeats the mountain's left curve and then drops straight from the peak to
        // the base, so light and dark meet in a ridge.
        Path(svg, Move(x, baseY) + Quad(peak - w * 0.2, baseY - h * 0.6, peak, baseY - h) + To(peak, baseY) + "Z",
             Fill(rock.Lighter(0.18)));
        // Every mountain has this cap, in summer too, since it does not go through SnowCap. Its
        // lower edge is scalloped, with the sides at `capY` and the middle 10 lower.
        const double capY = baseY - h * 0.68;
        Path(svg,
             Move(peak, baseY - h) + Quad(peak - w * 0.08, capY - 20, peak - w * 0.13, capY) +
                 Quad(peak - w * 0.06, capY - 16, peak, capY + 10) +
                 Quad(peak + w * 0.06, capY - 16, peak + w * 0.13, capY) +
                 Quad(peak + w * 0.08, capY - 20, peak, baseY - h) + "Z",
             Fill(Rgb::Hex(0xFFFFFF)));
        // The step is shorter than the mountain is wide, so neighbours overlap: after one 400
        // wide, the next starts 220 to 320 further on and is painted over its foot.
        x += w * random.Range(0.55, 0.8);
    }
}

void Water(Svg& svg, const Look& look, Random& random, double y, double bottom)
{
    Rgb top = look.waterTop;
    Rgb low = look.waterBottom;
    if (look.time == Daytime::Sunset)
        top = top.Mix(Rgb::Hex(0xFFB36B), 0.35);
    const std::string fill = svg.VerticalGradient({{0, C(top)}, {1, C(low)}});
    Rect(svg, -10, y, svg.Width() + 20, bottom - y + 10, " fill=\"" + fill + "\"");
    Path(svg, Move(-10, y) + To(svg.Width() + 10, y), Line(top.Lighter(0.5), 5));
    for (int wave = 0; wave < 26; ++wave)
    {
        // The power of 1.4 crowds the waves towards the surface: 0.5 from Next becomes about 0.38
        // of the depth.
        const double wy = y + std::pow(random.Next(), 1.4) * (bottom - y);
        const double wx = random.Range(-40, svg.Width());
        // Waves grow as they come nearer, from 14 at the surface to 44 at the bottom, and each is
        // four times that long. std::max keeps the division defined when `bottom` equals y.
        const double s = 14 + 30 * (wy - y) / std::max(1.0, bottom - y);
        Path(svg,
             Move(wx, wy) + Quad(wx + s, wy - s * 0.5, wx + 2 * s, wy) + Quad(wx + 3 * s, wy - s * 0.5, wx + 4 * s, wy),
             Line(top.Lighter(0.55), 4) + " opacity=\"0.7\"");
    }
}

void Ground(Svg& svg, const Look& look, double y, double bottom)
{
    const std::string fill = svg.VerticalGradient({{0, C(look.groundTop)}, {1, C(look.groundBottom)}});
    Rect(svg, -10, y, svg.Width() + 20, bottom - y + 10, " fill=\"" + fill + "\"");
}

void RoundTree(Svg& svg, const Look& look, double x, double y, double size)
{
    // The lengths below are for a tree of size 260, so 130 halves them. Strokes given as plain
    // numbers keep their width at every size; this holds for the other things too.
    const double s = size / 260;
    Shadow(svg, x, y, 80 * s);
    Path(svg,
         Move(x - 20 * s, y) + Quad(x - 10 * s, y - 50 * s, x - 14 * s, y - 110 * s) + To(x + 14 * s, y - 110 * s) +
             Quad(x + 10 * s, y - 50 * s, x + 20 * s, y) + "Z",
         Solid(Rgb::Hex(0xB8733A), 4));
    // The transform scales the stroke along with the outline, so the width is divided by `s`
    // first: at half size it is 10 in the path's own units and 5 in the picture. This is why
    // `size` must not be 0.
    svg.Add("<path transform=\"translate(" + N(x) + " " + N(y) + ") scale(" + N(s) +
            ")\" d=\"M-70-84a56 56 0 0 1-18-104a70 70 0 0 1 128-56a58 58 0 0 1 54 66a52 52 0 0 1-30 94q-30 14-64 2q-36 "
            "14-70-2Z\"" +
            Solid(look.leaf, 5 / s) + "/>");
    Ellipse(svg, x - 26 * s, y - 226 * s, 38 * s, 22 * s, " fill=\"#FFFFFF\" opacity=\"0.25\"");
    // Autumn adds nothing, as its leaf colour is enough. The snow here follows the season of the
    // given `look`, not SnowCap and TheLook.
    if (look.season == Season::Spring)
    {
        for (const auto& [dx, dy] : {std::pair{-52, -140}, {22, -186}, {52, -126}, {-10, -110}, {-40, -200}})
            Circle(svg, x + dx * s, y + dy * s, 10 * s, Fill(Rgb::Hex(0xFF9AC8)));
    }
    else if (look.season == Season::Summer)
    {
        for (const auto& [dx, dy] : {std::pair{-52, -140}, {22, -186}, {52, -126}})
            Circle(svg, x + dx * s, y + dy * s, 11 * s, Fill(Rgb::Hex(0xFF6F6F)));
    }
    else if (look.season == Season::Winter)
        Path(svg,
             Move(x - 86 * s, y - 184 * s) + Quad(x - 70 * s, y - 250 * s, x, y - 246 * s) +
                 Quad(x + 80 * s, y - 240 * s, x + 92 * s, y - 172 * s) +
                 Quad(x, y - 205 * s, x - 86 * s, y - 184 * s) + "Z",
             Fill(Rgb::Hex(0xFFFFFF)));
}

void PineTree(Svg& svg, const Look& look, double x, double y, double size)
{
    const double s = size / 100;
    Shadow(svg, x, y, 28 * s);
    Rect(svg, x - 6 * s, y - 18 * s, 12 * s, 18 * s, Solid(Rgb::Hex(0x9C5F2E), 3));
    // The autumn leaf colours are orange and red, so the pine has a green of its own then.
    const Rgb green = look.season == Season::Autumn ? Rgb::Hex(0x3F9E5A) : look.leafDark.Mix(look.leaf, 0.3);
    for (int layer = 0; layer < 3; ++layer)
    {
        // At size 100 the three layers span 100 to 58, 76 to 34 and 52 to 10 above the foot, with
        // half-widths of 24, 34 and 44. They overlap by 18, and since they go from the top down,
        // each covers the hem of the one above.
        const double top = y - 100 * s + layer * 24 * s;
        const double w = (24 + layer * 10) * s;
        const double bottom = top + 42 * s;
        Path(svg,
             Move(x, top) + Quad(x + w * 0.4, top + 20 * s, x + w, bottom) + Quad(x, bottom + 6 * s, x - w, bottom) +
                 Quad(x - w * 0.4, top + 20 * s, x, top) + "Z",
             Solid(green, 3));
        SnowCap(svg, Move(x, top) + Quad(x + w * 0.25, top + 10 * s, x + w * 0.45, top + 20 * s) +
                         Quad(x, top + 14 * s, x - w * 0.45, top + 20 * s) + Quad(x - w * 0.25, top + 10 * s, x, top) +
                         "Z");
    }
}

void PalmTree(Svg& svg, const Look& look, double x, double y, double size, bool leanLeft)
{
    const double s = size / 300;
    const double lean = (leanLeft ? -1 : 1) * 70 * s;
    Shadow(svg, x, y, 60 * s);
    const double topX = x + lean;
    const double topY = y - 260 * s;
    // The same curve is stroked twice, because a stroke has no outline of its own: at size 300 the
    // dark 30 under the light 22 leaves an edge of 4 on both sides.
    Path(svg, Move(x, y) + Quad(x + lean * 0.1, y - 150 * s, topX, topY), Line(Rgb::Hex(0x8A5A2E), 30 * s));
    Path(svg, Move(x, y) + Quad(x + lean * 0.1, y - 150 * s, topX, topY), Line(Rgb::Hex(0xC98A4A), 22 * s));
    for (int ring = 1; ring < 7; ++ring)
    {
        // This is the trunk's own curve as a formula, with `t` as the way along it, so the rings
        // sit on the bark. At size 300 the first one, with t = 1/7, is about 42 above the foot. If
        // the trunk's control point changes, it has to change here too.
        const double t = ring / 7.0;
        const double px = (1 - t) * (1 - t) * x + 2 * t * (1 - t) * (x + lean * 0.1) + t * t * topX;
        const double py = (1 - t) * (1 - t) * y + 2 * t * (1 - t) * (y - 150 * s) + t * t * topY;
        Path(svg, Move(px - 11 * s, py) + To(px + 11 * s, py - 4 * s), Line(Rgb::Hex(0x8A5A2E), 4));
    }
    for (int leaf = 0; leaf < 6; ++leaf)
    {
        // With y growing downwards, angles between Pi and 2 Pi point up. The leaves run from 189
        // to 374 degrees, from the left over the top to the right, and the extra 0.25 from the
        // fourth on widens the gap in the middle.
        const double angle = Pi * (1.05 + leaf * 0.19) + (leaf > 2 ? 0.25 : 0);
        const double len = 150 * s;
        const double ex = topX + std::cos(angle) * len * 1.1;
        const double ey = topY + std::sin(angle) * len * 0.5 + 60 * s;
        const double cx = topX + std::cos(angle) * len * 0.6;
        const double cy = topY + std::sin(angle) * len * 0.6 - 30 * s;
        Path(svg, Move(topX, topY) + Quad(cx, cy - 24 * s, ex, ey) + Quad(cx, cy + 24 * s, topX, topY) + "Z",
             Solid(leaf % 2 ? look.leaf : look.leafDark.Lighter(0.15), 4));
    }
    Circle(svg, topX - 10 * s, topY + 14 * s, 13 * s, Solid(Rgb::Hex(0x8A5A2E), 3));
    Circle(svg, topX + 12 * s, topY + 12 * s, 13 * s, Solid(Rgb::Hex(0x8A5A2E), 3));
}

void House(Svg& svg, const Look& look, double x, double y, double size, Rgb wall, Rgb roof)
{
    const double s = size / 200;
    const double w = 180 * s;
    const double h = 120 * s;
    Shadow(svg, x, y, w * 0.6);
    // The chimney comes before the roof, which then hides its foot: at size 200 it reaches down to
    // 140 above the ground, while the roof's slope there is at 153 or higher.
    Rect(svg, x + w * 0.18, y - h - 80 * s, 26 * s, 60 * s, Solid(Rgb::Hex(0xC0644A), 4));
    Rect(svg, x - w / 2, y - h, w, h, Solid(wall, 5), 6 * s);
    Path(svg, Polygon({{x - w / 2 - 18 * s, y - h + 4 * s}, {x, y - h - 76 * s}, {x + w / 2 + 18 * s, y - h + 4 * s}}),
         Solid(roof, 5));
    SnowCap(svg, Move(x - w / 2 - 14 * s, y - h - 6 * s) + To(x, y - h - 80 * s) +
                     To(x + w / 2 + 14 * s, y - h - 6 * s) + Quad(x + w / 4, y - h - 44 * s, x, y - h - 50 * s) +
                     Quad(x - w / 4, y - h - 44 * s, x - w / 2 - 14 * s, y - h - 6 * s) + "Z");
    Rect(svg, x - 20 * s, y - 64 * s, 40 * s, 64 * s, Solid(Rgb::Hex(0xA35C26), 4), 16 * s);
    Circle(svg, x + 10 * s, y - 32 * s, 4 * s, Fill(Rgb::Hex(0xFFDB57)));
    Window(svg, x - w / 2 + 16 * s, y - h + 22 * s, 36 * s, 36 * s);
    Window(svg, x + w / 2 - 52 * s, y - h + 22 * s, 36 * s, 36 * s);
    Window(svg, x - 14 * s, y - h - 44 * s, 28 * s, 28 * s);
    (void)look;
}

// Unlike in House, x is the left wall here, and the sizes are used directly without a scale.
// `height` goes up to the eaves; the roof adds 0.55 of the width.
void TallHouse(Svg& svg, const Look& look, double x, double y, double width, double height, Rgb wall, Rgb roof)
{
    Rect(svg, x, y - height, width, height, Solid(wall, 5), 4);
    Path(
        svg,
        Polygon({{x - 8, y - height + 2}, {x + width / 2, y - height - width * 0.55}, {x + width + 8, y - height + 2}}),
        Solid(roof, 5));
    SnowCap(svg, Move(x - 6, y - height - 4) + To(x + width / 2, y - height - width * 0.58) +
                     To(x + width + 6, y - height - 4) +
                     Quad(x + width / 2, y - height - width * 0.3, x - 6, y - height - 4) + "Z");
    const int columns = width > 110 ? 3 : 2;
    // A width of 140 has three columns and panes of 140 / 7 × 1.3 = 26.
    const double ww = width / (columns * 2 + 1) * 1.3;
    // A height of 400 gives 330 / 70, cut down to 4 rows; a low house still gets two. The divisor
    // matches the step of 70 between rows below.
    const int rows = std::max(2, static_cast<int>((height - 70) / 70));
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            const double wx = x + (column + 0.5) * width / columns - ww / 2;
            Window(svg, wx, y - height + 24 + row * 70, ww, ww * 1.3);
        }
    }
    (void)look;
}

void Windmill(Svg& svg, const Look& look, double x, double y, double size, double turn)
{
    const double s = size / 400;
    Shadow(svg, x, y, 90 * s);
    Path(svg, Polygon({{x - 70 * s, y}, {x - 42 * s, y - 250 * s}, {x + 42 * s, y - 250 * s}, {x + 70 * s, y}}),
         Solid(Rgb::Hex(0xFFF3DD), 5));
    Path(svg, Polygon({{x - 56 * s, y - 250 * s}, {x, y - 310 * s}, {x + 56 * s, y - 250 * s}}),
         Solid(Rgb::Hex(0xE8483F), 5));
    SnowCap(svg, Polygon({{x - 40 * s, y - 266 * s}, {x, y - 310 * s}, {x + 40 * s, y - 266 * s}}));
    Rect(svg, x - 22 * s, y - 70 * s, 44 * s, 70 * s, Solid(Rgb::Hex(0x8A5A2E), 4), 20 * s);
    Window(svg, x - 16 * s, y - 190 * s, 32 * s, 36 * s);
    const double hubX = x;
    const double hubY = y - 250 * s;
    for (int blade = 0; blade < 4; ++blade)
    {
        const double a = turn + blade * Pi / 2;
        const double ca = std::cos(a);
        const double sa = std::sin(a);
        // Turns a point of the blade's own frame about the hub, with `along` towards the tip and
        // `across` at right angles to it. For `a` = 0 they point right and down, for Pi / 2 down
        // and left.
        const auto at = [&](double along, double across) {
            return std::pair{hubX + ca * along - sa * across, hubY + sa * along + ca * across};
        };
        const auto [x0, y0] = at(20 * s, -6 * s);
        const auto [x1, y1] = at(190 * s, -6 * s);
        const auto [x2, y2] = at(190 * s, 38 * s);
        const auto [x3, y3] = at(40 * s, 38 * s);
        Path(svg, Polygon({{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}}), Solid(Rgb::Hex(0xFFFAF0), 4));
        const auto [m0x, m0y] = at(110 * s, -6 * s);
        const auto [m1x, m1y] = at(110 * s, 38 * s);
        Path(svg, Move(m0x, m0y) + To(m1x, m1y), Line(Rgb::Hex(0xB58A5A), 4));
        const auto [sx, sy] = at(200 * s, 0);
        Path(svg, Move(hubX, hubY) + To(sx, sy), Line(Rgb::Hex(0x8A5A2E), 10 * s));
    }
    // The cap goes on after the loop, so that it covers the inner ends of all four spars.
    Circle(svg, hubX, hubY, 16 * s, Solid(Rgb::Hex(0xFFC93C), 4));
    (void)look;
}

void Lighthouse(Svg& svg, const Look& look, double x, double y, double size)
{
    const double s = size / 400;
    const double bottomW = 60 * s;
    const double topW = 38 * s;
    const double h = 290 * s;
    Path(svg, Polygon({{x - bottomW, y}, {x - topW, y - h}, {x + topW, y - h}, {x + bottomW, y}}),
         Solid(Rgb::Hex(0xFFFAF0), 5));
    for (int band = 0; band < 3; ++band)
    {
        // The tower is cut into six equal parts, of which the second, fourth and sixth are red.
        const double t0 = (band * 2 + 1) / 6.0;
        const double t1 = (band * 2 + 2) / 6.0;
        // Half the tower's width at the share `t` of its height, so that the bands follow the
        // taper. At size 400 the lowest band runs from 48 to 97 above the foot and narrows from 56
        // to 53.
        const auto half = [&](double t) { return bottomW + (topW - bottomW) * t; };
        Path(svg,
             Polygon({{x - half(t0), y - h * t0},
                      {x + half(t0), y - h * t0},
                      {x + half(t1), y - h * t1},
                      {x - half(t1), y - h * t1}}),
             Fill(Rgb::Hex(0xE8483F)));
    }
    Rect(svg, x - topW - 14 * s, y - h - 12 * s, (topW + 14 * s) * 2, 14 * s, Solid(Rgb::Hex(0x46506E), 4), 4);
    Rect(svg, x - topW + 6 * s, y - h - 62 * s, (topW - 6 * s) * 2, 50 * s, Solid(Rgb::Hex(0xFFE066), 4), 6);
    Path(svg, Move(x - topW, y - h - 60 * s) + Quad(x, y - h - 120 * s, x + topW, y - h - 60 * s) + "Z",
         Solid(Rgb::Hex(0xE8483F), 4));
    Rect(svg, x - 14 * s, y - 56 * s, 28 * s, 56 * s, Solid(Rgb::Hex(0x46506E), 4), 12 * s);
    if (look.Dark() || look.time == Daytime::Sunset)
    {
        // About the middle of the lamp room. The beam made from it points left and reaches 520 at
        // size 400, so the light needs far more room than the tower.
        const double ly = y - h - 38 * s;
        svg.AddLight("<path d=\"" + Polygon({{x, ly}, {x - 520 * s, ly - 90 * s}, {x - 520 * s, ly + 70 * s}}) +
                     "\" fill=\"#FFF3B0\" opacity=\"0.35\"/>");
        svg.AddLight("<circle cx=\"" + N(x) + "\" cy=\"" + N(ly) + "\" r=\"" + N(60 * s) +
                     "\" fill=\"#FFF3B0\" opacity=\"0.5\"/>");
    }
}

void Boat(Svg& svg, const Look& look, double x, double y, double size, Rgb sail, Rgb hull)
{
    const double s = size / 200;
    Path(svg,
         Move(x - 90 * s, y - 40 * s) + To(x + 100 * s, y - 40 * s) + Quad(x + 80 * s, y, x + 50 * s, y) +
             To(x - 60 * s, y) + Quad(x - 80 * s, y, x - 90 * s, y - 40 * s) + "Z",
         Solid(hull, 5));
    Path(svg, Move(x - 80 * s, y - 28 * s) + To(x + 90 * s, y - 28 * s), Line(Rgb::Hex(0xFFFFFF), 5 * s));
    Path(svg, Move(x, y - 40 * s) + To(x, y - 200 * s), Line(Rgb::Hex(0x8A5A2E), 7 * s));
    Path(svg, Polygon({{x + 6 * s, y - 196 * s}, {x + 80 * s, y - 54 * s}, {x + 6 * s, y - 54 * s}}), Solid(sail, 4));
    Path(svg, Polygon({{x - 6 * s, y - 170 * s}, {x - 60 * s, y - 54 * s}, {x - 6 * s, y - 54 * s}}),
         Solid(Rgb::Hex(0xFFFAF0), 4));
    Path(svg, Polygon({{x, y - 200 * s}, {x + 30 * s, y - 190 * s}, {x, y - 180 * s}}), Fill(Rgb::Hex(0xFFDB57)));
    (void)look;
}

void Balloon(Svg& svg, const Look& look, double x, double y, double size, Rgb a, Rgb b)
{
    // (x, y) is the middle of the envelope.
    const double r = size / 2;
    // The arc's ends, at 0.92 and 0.35 of the radius, lie almost on a circle round (x, y), because
    // 0.92² + 0.35² is about 0.97. The flags send the arc the long way over the top, and two
    // curves join its ends in a point 1.25 radii below.
    const std::string envelope = Move(x, y + r * 1.25) + Quad(x - r * 0.35, y + r * 0.95, x - r * 0.92, y + r * 0.35) +
                                 "A" + N(r) + " " + N(r) + " 0 1 1 " + N(x + r * 0.92) + " " + N(y + r * 0.35) +
                                 Quad(x + r * 0.35, y + r * 0.95, x, y + r * 1.25) + "Z";
    Path(svg, envelope, Solid(a, 5));
    for (const double side : {-1.0, 1.0})
        Path(svg,
             Move(x, y - r) + Quad(x + side * r * 0.62, y - r * 0.2, x, y + r * 1.25) +
                 Quad(x + side * r * 0.22, y, x, y - r) + "Z",
             Fill(b));
    // The outline is drawn a second time because the stripes run to the top and to the bottom
    // point and cover the edge there. Line has no fill, so the stripes stay visible.
    Path(svg, envelope, Line(a.Darker(0.35), 5));
    Ellipse(svg, x - r * 0.45, y - r * 0.45, r * 0.16, r * 0.28, " fill=\"#FFFFFF\" opacity=\"0.35\"");
    Path(svg,
         Move(x - r * 0.2, y + r * 1.22) + To(x - r * 0.18, y + r * 1.6) + Move(x + r * 0.2, y + r * 1.22) +
             To(x + r * 0.18, y + r * 1.6),
         Line(Rgb::Hex(0x6B4226), 3));
    // The basket covers the lower ends of the ropes. It reaches down to 1.88 radii, so a balloon
    // of size 200 needs 188 below its middle and about 104 above.
    Rect(svg, x - r * 0.22, y + r * 1.58, r * 0.44, r * 0.3, Solid(Rgb::Hex(0xC98A4A), 4), r * 0.06);
    (void)look;
}

void Kite(Svg& svg, double x, double y, double size, double tilt, Rgb a, Rgb b, double tailX)
{
    const double s = size / 2;
    // `tilt` is in degrees, as SVG expects, and turns about (x, y). It applies to the group opened
    // further down; the tail and its bows are painted outside that group.
    const std::string rotate = " transform=\"rotate(" + N(tilt) + " " + N(x) + " " + N(y) + ")\"";
    Path(svg, Move(x, y + s * 1.3) + Quad(tailX + (x - tailX) * 0.5, y + s * 3, tailX, y + s * 4.5),
         Line(Rgb::Hex(0x6B4226), 3));
    for (int bow = 1; bow <= 3; ++bow)
    {
        const double t = bow / 4.0;
        const double bx = x + (tailX - x) * t * t;
        const double by = y + s * 1.3 + s * 3.2 * t;
        // The corners are listed crosswise, so the outline crosses itself in the middle and fills
        // as two triangles. A bow is 28 by 18 at every kite size.
        Path(svg, Polygon({{bx - 14, by - 9}, {bx + 14, by + 9}, {bx + 14, by - 9}, {bx - 14, by + 9}}),
             Fill(bow % 2 ? a : b));
    }
    svg.Add("<g" + rotate + ">");
    Path(svg, Polygon({{x, y - s}, {x + s * 0.75, y}, {x, y}}), Fill(a));
    Path(svg, Polygon({{x, y - s}, {x - s * 0.75, y}, {x, y}}), Fill(b));
    Path(svg, Polygon({{x, y + s * 1.3}, {x + s * 0.75, y}, {x, y}}), Fill(b));
    Path(svg, Polygon({{x, y + s * 1.3}, {x - s * 0.75, y}, {x, y}}), Fill(a));
    Path(svg, Polygon({{x, y - s}, {x + s * 0.75, y}, {x, y + s * 1.3}, {x - s * 0.75, y}}), Line(a.Darker(0.4), 5));
    svg.Add("</g>");
}

void Castle(Svg& svg, const Look& look, double x, double y, double size, Rgb flag)
{
    const double s = size / 400;
    const Rgb stone = Rgb::Hex(0xE9DCC4);
    const Rgb roof = Rgb::Hex(0x7A52E0);
    // A merlon takes 0.64 of its slot, with 0.18 free on both sides: at size 400 the wall of 300
    // has slots of 75 and merlons of 48. They start 18 above `top` and are 20 high, so they reach
    // 2 into the wall.
    const auto crenels = [&](double left, double top, double width) {
        const int count = 4;
        for (int c = 0; c < count; ++c)
            Rect(svg, left + c * width / count + width / count * 0.18, top - 18 * s, width / count * 0.64, 20 * s,
                 Solid(stone, 4));
    };
    Shadow(svg, x, y, 230 * s);
    crenels(x - 150 * s, y - 170 * s, 300 * s);
    Rect(svg, x - 150 * s, y - 170 * s, 300 * s, 170 * s, Solid(stone, 5));
    Path(svg,
         Move(x - 40 * s, y) + To(x - 40 * s, y - 70 * s) + "A40 40 0 0 1 " + N(x + 40 * s) + " " + N(y - 70 * s) +
             To(x + 40 * s, y) + "Z",
         Solid(Rgb::Hex(0x8A5A2E), 5));
    // The towers come after the wall and hide its ends: at size 400 the wall stops 150 from the
    // middle, while a tower covers 122 to 218.
    for (const double side : {-1.0, 1.0})
    {
        const double tx = x + side * 170 * s;
        Rect(svg, tx - 48 * s, y - 270 * s, 96 * s, 270 * s, Solid(stone.Darker(0.05), 5));
        Path(svg, Polygon({{tx - 62 * s, y - 266 * s}, {tx, y - 380 * s}, {tx + 62 * s, y - 266 * s}}), Solid(roof, 5));
        SnowCap(svg, Polygon({{tx - 36 * s, y - 316 * s}, {tx, y - 380 * s}, {tx + 36 * s, y - 316 * s}}));
        Path(svg, Move(tx, y - 380 * s) + To(tx, y - 430 * s), Line(Rgb::Hex(0x6B4226), 4));
        Path(svg, Polygon({{tx, y - 430 * s}, {tx + 44 * s, y - 418 * s}, {tx, y - 406 * s}}), Solid(flag, 3));
        Window(svg, tx - 14 * s, y - 220 * s, 28 * s, 40 * s);
        Window(svg, tx - 14 * s, y - 140 * s, 28 * s, 40 * s);
    }
    // The keep's foot is at 160 and the wall's top at 170 for size 400, so the two overlap and no
    // sky shows between them.
    Rect(svg, x - 60 * s, y - 300 * s, 120 * s, 140 * s, Solid(stone.Lighter(0.1), 5));
    crenels(x - 60 * s, y - 300 * s, 120 * s);
    Window(svg, x - 16 * s, y - 270 * s, 32 * s, 46 * s);
    Window(svg, x - 110 * s, y - 130 * s, 30 * s, 40 * s);
    Window(svg, x + 80 * s, y - 130 * s, 30 * s, 40 * s);
    (void)look;
}

void Tent(Svg& svg, const Look& look, double x, double y, double size, Rgb colour)
{
    const double s = size / 200;
    Shadow(svg, x, y, 120 * s);
    Path(svg, Polygon({{x - 120 * s, y}, {x, y - 170 * s}, {x + 120 * s, y}}), Solid(colour, 5));
    // The shade ends 40 right of the middle at the foot and the entrance at 36, so a strip of the
    // plain colour stays between them at size 200.
    Path(svg, Polygon({{x, y - 170 * s}, {x + 120 * s, y}, {x + 40 * s, y}}), Fill(colour.Darker(0.15)));
    Path(svg, Polygon({{x - 36 * s, y}, {x, y - 100 * s}, {x + 36 * s, y}}), Solid(Rgb::Hex(0x4A3A5A), 4));
    SnowCap(svg, Polygon({{x - 30 * s, y - 128 * s}, {x, y - 170 * s}, {x + 30 * s, y - 128 * s}}));
    Path(svg, Move(x, y - 170 * s) + To(x, y - 196 * s), Line(Rgb::Hex(0x6B4226), 5));
    (void)look;
}

void Campfire(Svg& svg, double x, double y, double size)
{
    const double s = size / 100;
    // The hour is not asked for: glow and flames are added at every time of day. The logs go
    // through Line, so they darken at night while the fire does not.
    svg.AddLight("<circle cx=\"" + N(x) + "\" cy=\"" + N(y - 30 * s) + "\" r=\"" + N(190 * s) + "\" fill=\"" +
                 svg.RadialGlow(Rgb::Hex(0xFFB347), 0.6) + "\"/>");
    Path(svg, Move(x - 46 * s, y) + To(x + 40 * s, y - 16 * s) + Move(x - 40 * s, y - 16 * s) + To(x + 46 * s, y),
         Line(Rgb::Hex(0x8A5A2E), 14 * s));
    svg.AddLight("<path d=\"" + Move(x, y - 8 * s) + Quad(x - 40 * s, y - 30 * s, x - 6 * s, y - 90 * s) +
                 Quad(x + 2 * s, y - 60 * s, x + 14 * s, y - 64 * s) + Quad(x + 40 * s, y - 30 * s, x, y - 8 * s) +
                 "Z\" fill=\"#FF8A3C\" stroke=\"#E8483F\" stroke-width=\"4\"/>");
    svg.AddLight("<path d=\"" + Move(x, y - 10 * s) + Quad(x - 18 * s, y - 26 * s, x - 2 * s, y - 56 * s) +
                 Quad(x + 20 * s, y - 28 * s, x, y - 10 * s) + "Z\" fill=\"#FFE066\"/>");
}

void Barn(Svg& svg, const Look& look, double x, double y, double size)
{
    const double s = size / 300;
    const double w = 260 * s;
    Shadow(svg, x, y, w * 0.6);
    Path(svg,
         Polygon({{x - w / 2, y},
                  {x - w / 2, y - 150 * s},
                  {x - w * 0.38, y - 230 * s},
                  {x, y - 280 * s},
                  {x + w * 0.38, y - 230 * s},
                  {x + w / 2, y - 150 * s},
                  {x + w / 2, y}}),
         Solid(Rgb::Hex(0xE8483F), 5));
    // The roof is one open line along the wall's upper corners. At size 300 it strays from them by
    // 6 at most in height and goes 10 past the eaves, so its 16 wide stroke covers the wall's
    // edge. In snow the whole line turns white, and SnowCap is not needed.
    Path(svg,
         Move(x - w / 2 - 10 * s, y - 146 * s) + To(x - w * 0.38, y - 234 * s) + To(x, y - 286 * s) +
             To(x + w * 0.38, y - 234 * s) + To(x + w / 2 + 10 * s, y - 146 * s),
         Line(TheLook.Snowy() ? Rgb::Hex(0xFFFFFF) : Rgb::Hex(0x7A3A2E), 16 * s));
    Rect(svg, x - 60 * s, y - 120 * s, 120 * s, 120 * s, Solid(Rgb::Hex(0xFFFAF0), 5));
    Rect(svg, x - 50 * s, y - 110 * s, 100 * s, 110 * s, Fill(Rgb::Hex(0xC0392F)));
    Path(svg, Move(x - 50 * s, y - 110 * s) + To(x + 50 * s, y) + Move(x + 50 * s, y - 110 * s) + To(x - 50 * s, y),
         Line(Rgb::Hex(0xFFFAF0), 10 * s));
    Window(svg, x - 24 * s, y - 210 * s, 48 * s, 44 * s);
    (void)look;
}

void Silo(Svg& svg, const Look& look, double x, double y, double size)
{
    const double s = size / 300;
    Rect(svg, x - 45 * s, y - 250 * s, 90 * s, 250 * s, Solid(Rgb::Hex(0xB7C4D8), 5));
    // At size 300 four rings, 50 apart, divide the height of 250 evenly; a fifth would fall under
    // the edge of the cap.
    for (int ring = 1; ring < 5; ++ring)
        Path(svg, Move(x - 45 * s, y - ring * 50 * s) + To(x + 45 * s, y - ring * 50 * s), Line(Rgb::Hex(0x8A98B0), 4));
    Path(svg, Move(x - 50 * s, y - 248 * s) + "A50 50 0 0 1 " + N(x + 50 * s) + " " + N(y - 248 * s) + "Z",
         Solid(TheLook.Snowy() ? Rgb::Hex(0xFFFFFF) : Rgb::Hex(0x62C4FF), 5));
    (void)look;
}

void HayBale(Svg& svg, double x, double y, double size)
{
    const double s = size / 100;
    Rect(svg, x - 60 * s, y - 80 * s, 120 * s, 80 * s, Solid(Rgb::Hex(0xF2C45A), 5), 30 * s);
    Path(svg, Move(x - 30 * s, y - 40 * s) + "a22 22 0 1 1 22 22a14 14 0 1 1 -14 -14", Line(Rgb::Hex(0xC9962E), 5));
}

void Pumpkin(Svg& svg, double x, double y, double size, bool lantern)
{
    const double s = size / 100;
    // The stem comes first, because the middle rib reaches up to 88 at size 100 and has to cover
    // its foot at 84.
    Path(svg, Move(x, y - 84 * s) + Quad(x + 4 * s, y - 110 * s, x + 22 * s, y - 116 * s),
         Line(Rgb::Hex(0x3F8E3C), 10 * s));
    Ellipse(svg, x - 30 * s, y - 42 * s, 34 * s, 42 * s, Solid(Rgb::Hex(0xFF8A2A), 4));
    Ellipse(svg, x + 30 * s, y - 42 * s, 34 * s, 42 * s, Solid(Rgb::Hex(0xFF8A2A), 4));
    Ellipse(svg, x, y - 44 * s, 34 * s, 44 * s, Solid(Rgb::Hex(0xFFA43C), 4));
    if (lantern)
    {
        // Both eyes and the mouth share one path, as each Polygon closes itself and Move starts a
        // new outline. The mouth goes along a deep curve and back along a flatter one, which
        // leaves it 9 thick in the middle at size 100.
        const std::string face =
            Polygon({{x - 28 * s, y - 54 * s}, {x - 16 * s, y - 70 * s}, {x - 6 * s, y - 54 * s}}) +
            Polygon({{x + 6 * s, y - 54 * s}, {x + 16 * s, y - 70 * s}, {x + 28 * s, y - 54 * s}}) +
            Move(x - 30 * s, y - 34 * s) + Quad(x, y - 4 * s, x + 30 * s, y - 34 * s) +
            Quad(x, y - 22 * s, x - 30 * s, y - 34 * s) + "Z";
        svg.AddLight("<path d=\"" + face + "\" fill=\"#FFE066\"/>");
        svg.AddLight("<circle cx=\"" + N(x) + "\" cy=\"" + N(y - 44 * s) + "\" r=\"" + N(110 * s) + "\" fill=\"" +
                     svg.RadialGlow(Rgb::Hex(0xFFB347), 0.5) + "\"/>");
    }
}

void Flower(Svg& svg, double x, double y, double size, Rgb petals)
{
    const double s = size / 60;
    Path(svg, Move(x, y) + To(x, y - 40 * s), Line(Rgb::Hex(0x2F9E44), 5 * s));
    for (int petal = 0; petal < 5; ++petal)
    {
        // Subtracting Pi / 2 puts the first petal on top; the others follow every 72 degrees.
        const double a = petal * 2 * Pi / 5 - Pi / 2;
        Circle(svg, x + std::cos(a) * 12 * s, y - 46 * s + std::sin(a) * 12 * s, 10 * s, Solid(petals, 2.5));
    }
    // Fills the hole that petals of radius 10 on a ring of 12 leave open.
    Circle(svg, x, y - 46 * s, 8 * s, Fill(Rgb::Hex(0xFFDB57)));
}

void Sunflower(Svg& svg, double x, double y, double size)
{
    const double s = size / 300;
    Path(svg, Move(x, y) + Quad(x + 10 * s, y - 120 * s, x, y - 220 * s), Line(Rgb::Hex(0x2F9E44), 14 * s));
    Path(svg,
         Move(x + 4 * s, y - 110 * s) + Quad(x + 60 * s, y - 150 * s, x + 90 * s, y - 120 * s) +
             Quad(x + 50 * s, y - 96 * s, x + 4 * s, y - 110 * s) + "Z",
         Solid(Rgb::Hex(0x5CC84A), 4));
    for (int petal = 0; petal < 14; ++petal)
    {
        const double a = petal * 2 * Pi / 14;
        const double px = x + std::cos(a) * 52 * s;
        const double py = y - 250 * s + std::sin(a) * 52 * s;
        // Turning each ellipse by its own angle makes the long axis point away from the middle.
        // `a` is in radians and SVG takes degrees: petal 7 stands at Pi and is turned by 180.
        svg.Add("<ellipse cx=\"" + N(px) + "\" cy=\"" + N(py) + "\" rx=\"" + N(30 * s) + "\" ry=\"" + N(13 * s) +
                "\" transform=\"rotate(" + N(a * 180 / Pi) + " " + N(px) + " " + N(py) + ")\"" +
                Solid(Rgb::Hex(0xFFD23C), 3) + "/>");
    }
    // At size 300 the petals begin 22 from the middle (52 - 30), and this disc of radius 38 hides
    // those ends.
    Circle(svg, x, y - 250 * s, 38 * s, Solid(Rgb::Hex(0x8A5A2E), 4));
    Circle(svg, x - 10 * s, y - 260 * s, 10 * s, " fill=\"#FFFFFF\" opacity=\"0.2\"");
}

void Tulip(Svg& svg, double x, double y, double size, Rgb colour)
{
    const double s = size / 60;
    Path(svg, Move(x, y) + To(x, y - 36 * s), Line(Rgb::Hex(0x2F9E44), 4 * s));
    // At size 60 the upper edge has tips at 52, 54 and 52 with notches at 42. The cup closes at
    // 30, below the stem's end at 36, so that the two join.
    Path(svg,
         Move(x - 12 * s, y - 52 * s) + To(x - 6 * s, y - 42 * s) + To(x, y - 54 * s) + To(x + 6 * s, y - 42 * s) +
             To(x + 12 * s, y - 52 * s) + Quad(x + 14 * s, y - 30 * s, x, y - 30 * s) +
             Quad(x - 14 * s, y - 30 * s, x - 12 * s, y - 52 * s) + "Z",
         Solid(colour, 2.5));
}

void Fence(Svg& svg, const Look& look, double x0, double x1, double y, double size)
{
    const Rgb wood = Rgb::Hex(0xF6E2C0);
    Path(svg, Move(x0, y - size * 0.7) + To(x1, y - size * 0.7) + Move(x0, y - size * 0.3) + To(x1, y - size * 0.3),
         Line(wood.Darker(0.25), size * 0.16));
    // The same rails again, lighter and narrower, so that a dark rim of 0.03 of `size` shows on
    // each side.
    Path(svg, Move(x0, y - size * 0.7) + To(x1, y - size * 0.7) + Move(x0, y - size * 0.3) + To(x1, y - size * 0.3),
         Line(wood, size * 0.1));
    // The posts are counted from x0: from 0 to 320 at size 100 the last is at 300, and the rails
    // run on for 20. `size` must be above 0, or the loop never gets past x1.
    for (double x = x0; x <= x1; x += size * 0.6)
    {
        Path(svg,
             Polygon({{x - size * 0.09, y},
                      {x - size * 0.09, y - size * 0.9},
                      {x, y - size},
                      {x + size * 0.09, y - size * 0.9},
                      {x + size * 0.09, y}}),
             Solid(wood, 3));
        SnowCap(svg,
                Polygon({{x - size * 0.1, y - size * 0.88}, {x, y - size * 1.04}, {x + size * 0.1, y - size * 0.88}}));
    }
    (void)look;
}

void Snowman(Svg& svg, double x, double y, double size, Rgb scarf)
{
    const double s = size / 200;
    Shadow(svg, x, y, 60 * s);
    // The balls go from the bottom up, each covering the top of the one below. The lowest has its
    // middle at 50 and a radius of 56, so it sinks 6 below y at size 200.
    Circle(svg, x, y - 50 * s, 56 * s, Solid(Rgb::Hex(0xFFFFFF), 4));
    Circle(svg, x, y - 130 * s, 42 * s, Solid(Rgb::Hex(0xFFFFFF), 4));
    Circle(svg, x, y - 190 * s, 30 * s, Solid(Rgb::Hex(0xFFFFFF), 4));
    Path(svg,
         Move(x - 30 * s, y - 164 * s) + Quad(x, y - 150 * s, x + 30 * s, y - 164 * s) + To(x + 36 * s, y - 120 * s) +
             To(x + 20 * s, y - 120 * s) + To(x + 18 * s, y - 154 * s) + Quad(x, y - 146 * s, x - 30 * s, y - 154 * s) +
             "Z",
         Solid(scarf, 3));
    Rect(svg, x - 24 * s, y - 250 * s, 48 * s, 40 * s, Solid(Rgb::Hex(0x3A3F5E), 3), 4);
    Rect(svg, x - 36 * s, y - 214 * s, 72 * s, 10 * s, Solid(Rgb::Hex(0x3A3F5E), 3), 4);
    Circle(svg, x - 10 * s, y - 196 * s, 4 * s, Fill(Rgb::Hex(0x23305E)));
    Circle(svg, x + 10 * s, y - 196 * s, 4 * s, Fill(Rgb::Hex(0x23305E)));
    Path(svg, Polygon({{x, y - 188 * s}, {x + 30 * s, y - 182 * s}, {x, y - 178 * s}}), Fill(Rgb::Hex(0xFF8A2A)));
    for (int button = 0; button < 3; ++button)
        Circle(svg, x, y - 140 * s + button * 18 * s, 4.5 * s, Fill(Rgb::Hex(0x23305E)));
}

void Bird(Svg& svg, double x, double y, double size, Rgb colour)
{
    // (x, y) is the dip between the wings and `size` the length of one wing, so the bird is twice
    // as wide. Below a size of about 19 the stroke stays at 3, which keeps small birds visible.
    Path(svg,
         Move(x - size, y) + Quad(x - size / 2, y - size * 0.6, x, y) + Quad(x + size / 2, y - size * 0.6, x + size, y),
         Line(colour, std::max(3.0, size * 0.16)));
}

void Butterfly(Svg& svg, double x, double y, double size, Rgb colour)
{
    const double s = size / 40;
    Ellipse(svg, x - 12 * s, y - 8 * s, 12 * s, 14 * s, Solid(colour, 2.5));
    Ellipse(svg, x + 12 * s, y - 8 * s, 12 * s, 14 * s, Solid(colour, 2.5));
    Ellipse(svg, x - 9 * s, y + 10 * s, 8 * s, 9 * s, Solid(colour.Lighter(0.3), 2.5));
    Ellipse(svg, x + 9 * s, y + 10 * s, 8 * s, 9 * s, Solid(colour.Lighter(0.3), 2.5));
    Path(svg, Move(x, y - 16 * s) + To(x, y + 16 * s), Line(Rgb::Hex(0x3A3F5E), 4 * s));
}

void Bee(Svg& svg, double x, double y, double size)
{
    const double s = size / 40;
    // The wings come before the body, which covers their lower part.
    Ellipse(svg, x - 4 * s, y - 16 * s, 10 * s, 12 * s,
            " fill=\"#FFFFFF\" opacity=\"0.8\" stroke=\"#9FB8D8\" stroke-width=\"2\"");
    Ellipse(svg, x + 8 * s, y - 16 * s, 10 * s, 12 * s,
            " fill=\"#FFFFFF\" opacity=\"0.8\" stroke=\"#9FB8D8\" stroke-width=\"2\"");
    Ellipse(svg, x, y, 20 * s, 14 * s, Solid(Rgb::Hex(0xFFD23C), 3));
    // At size 40 the stripes stop at 13, because the body is about 13.4 high above and below its
    // middle where they cross it; longer ones would stick out.
    Path(svg,
         Move(x - 6 * s, y - 13 * s) + To(x - 6 * s, y + 13 * s) + Move(x + 6 * s, y - 13 * s) +
             To(x + 6 * s, y + 13 * s),
         Line(Rgb::Hex(0x3A3F5E), 5 * s));
}

void Fish(Svg& svg, double x, double y, double size, Rgb body, Rgb fin, bool faceLeft)
{
    // `s` carries the direction and `a` the plain scale. Horizontal offsets use `s`, so a negative
    // one mirrors the fish; heights and radii need `a`, because SVG allows no negative radii. With
    // size 100 and `faceLeft` false, `s` is -1: the tail ends at x - 72 and the eye is at x + 26.
    const double s = size / 100 * (faceLeft ? 1 : -1);
    const double a = std::abs(s);
    Path(svg, Polygon({{x + 40 * s, y}, {x + 72 * s, y - 26 * a}, {x + 66 * s, y}, {x + 72 * s, y + 26 * a}}),
         Solid(fin, 3));
    Ellipse(svg, x, y, 48 * a, 30 * a, Solid(body, 4));
    // SVG fills an open path as if it were closed but does not stroke the missing side, so the fin
    // grows out of the back without a line at its base.
    Path(svg, Move(x - 4 * s, y - 28 * a) + Quad(x + 14 * s, y - 46 * a, x + 26 * s, y - 22 * a), Solid(fin, 3));
    Path(svg, Move(x + 4 * s, y - 26 * a) + Quad(x + 12 * s, y, x + 4 * s, y + 26 * a),
         Line(body.Lighter(0.45), 6 * a));
    Circle(svg, x - 26 * s, y - 6 * a, 8 * a, Fill(Rgb::Hex(0xFFFFFF)));
    Circle(svg, x - 28 * s, y - 6 * a, 4 * a, Fill(Rgb::Hex(0x23305E)));
}

void Coral(Svg& svg, double x, double y, double size, Rgb colour, Random& random)
{
    // All branches are gathered in one `d`, so that the whole dark stroke lies beneath the whole
    // light one. Stroking branch by branch would draw dark edges across the forks.
    std::string d;
    const std::function<void(double, double, double, double, int)> branch = [&](double bx, double by, double angle,
                                                                                double length, int depth) {
        const double ex = bx + std::cos(angle) * length;
        const double ey = by + std::sin(angle) * length;
        d += Move(bx, by) +
             Quad(bx + std::cos(angle + 0.3) * length * 0.5, by + std::sin(angle + 0.3) * length * 0.5, ex, ey);
        // Depth 3 gives 1 + 2 + 4 + 8 = 15 pieces, each 0.72 as long as its parent: 40, 28.8, 20.7
        // and 14.9 for size 100. The first fork is finished with all its branches before the
        // second starts, so the order of the two calls decides which random angles each one gets.
        if (depth > 0)
        {
            branch(ex, ey, angle - random.Range(0.3, 0.6), length * 0.72, depth - 1);
            branch(ex, ey, angle + random.Range(0.3, 0.6), length * 0.72, depth - 1);
        }
    };
    branch(x, y, -Pi / 2, size * 0.4, 3);
    Path(svg, d, Line(colour.Darker(0.3), size * 0.11));
    Path(svg, d, Line(colour, size * 0.07));
}

void Seaweed(Svg& svg, double x, double y, double size, Rgb colour)
{
    std::string d = Move(x, y);
    // Every bend ends back at x, with its control point on the other side than the last. For size
    // 160 the first one swings 22.4 to the right at 20 above the foot and ends at 40. Each joint
    // lies halfway between two control points, so the line passes it smoothly.
    for (int bend = 1; bend <= 4; ++bend)
        d += Quad(x + (bend % 2 ? 1 : -1) * size * 0.14, y - size * (bend - 0.5) / 4, x, y - size * bend / 4);
    Path(svg, d, Line(colour.Darker(0.3), size * 0.09));
    Path(svg, d, Line(colour, size * 0.055));
}

void Starfish(Svg& svg, double x, double y, double size, Rgb colour, double turn)
{
    std::string d;
    for (int point = 0; point < 10; ++point)
    {
        const double a = turn + point * Pi / 5 - Pi / 2;
        // Even points are tips and odd ones notches, so ten steps of 36 degrees make five arms.
        // Size 100 puts them 50 and 22 from the middle.
        const double r = point % 2 ? size * 0.22 : size * 0.5;
        d +=
            (d.empty() ? Move(x + std::cos(a) * r, y + std::sin(a) * r) : To(x + std::cos(a) * r, y + std::sin(a) * r));
    }
    Path(svg, d + "Z", Solid(colour, 4));
}

void Shell(Svg& svg, double x, double y, double size, Rgb colour)
{
    const double r = size / 2;
    Path(svg,
         Move(x - r, y) + "A" + N(r) + " " + N(r) + " 0 0 1 " + N(x + r) + " " + N(y) + To(x + r * 0.2, y + r * 0.3) +
             To(x - r * 0.2, y + r * 0.3) + "Z",
         Solid(colour, 3));
    // The ribs fan out from one point near the hinge, and the outer ones end lower: 0.66 of the
    // radius above y, against 0.9 in the middle.
    for (int rib = -2; rib <= 2; ++rib)
        Path(svg, Move(x, y + r * 0.2) + To(x + rib * r * 0.42, y - r * (0.9 - std::abs(rib) * 0.12)),
             Line(colour.Darker(0.2), 3));
}

void Bubbles(Svg& svg, Random& random, int count, double x0, double x1, double y0, double y1)
{
    for (int bubble = 0; bubble < count; ++bubble)
    {
        const double r = random.Range(6, 20);
        // The ranges hold for the middle of a bubble, so it can stick out of the area by its
        // radius.
        const double x = random.Range(x0, x1);
        const double y = random.Range(y0, y1);
        Circle(svg, x, y, r,
               " fill=\"#FFFFFF\" fill-opacity=\"0.15\" stroke=\"#FFFFFF\" stroke-opacity=\"0.7\" stroke-width=\"3\"");
        Circle(svg, x - r * 0.35, y - r * 0.35, r * 0.25, " fill=\"#FFFFFF\" opacity=\"0.8\"");
    }
}

void Chest(Svg& svg, double x, double y, double size)
{
    const double s = size / 200;
    Rect(svg, x - 90 * s, y - 90 * s, 180 * s, 90 * s, Solid(Rgb::Hex(0xB8733A), 5), 8 * s);
    Path(svg,
         Move(x - 90 * s, y - 90 * s) + Quad(x - 90 * s, y - 150 * s, x, y - 150 * s) +
             Quad(x + 90 * s, y - 150 * s, x + 90 * s, y - 90 * s) + "Z",
         Solid(Rgb::Hex(0xD98F48), 5));
    for (const double bx : {-60.0, 60.0})
        Rect(svg, x + bx * s - 9 * s, y - 146 * s, 18 * s, 146 * s, Solid(Rgb::Hex(0xFFC93C), 3));
    Rect(svg, x - 16 * s, y - 104 * s, 32 * s, 34 * s, Solid(Rgb::Hex(0xFFC93C), 3), 4);
    // At size 200 the five coins run from -70 to 66 in steps of 34. Their middles are 2 above the
    // foot, so they reach 14 below y and lie in front of the chest.
    for (int coin = 0; coin < 5; ++coin)
        Circle(svg, x - 70 * s + coin * 34 * s, y - 2 * s, 16 * s, Solid(Rgb::Hex(0xFFDB57), 3));
}

void Rainbow(Svg& svg, double x, double y, double radius)
{
    static const std::uint32_t colours[] = {0xFF6F6F, 0xFFA43C, 0xFFE066, 0x8FE04A, 0x62C4FF, 0xB48CFF};
    for (int band = 0; band < 6; ++band)
    {
        // The bands are 22 apart but 24 wide, so they overlap by 2 and no sky shows between them.
        // `radius` belongs to the outermost; the innermost has 110 less, so `radius` must be above
        // 110.
        const double r = radius - band * 22;
        Path(svg, Move(x - r, y) + "A" + N(r) + " " + N(r) + " 0 0 1 " + N(x + r) + " " + N(y),
             Line(Rgb::Hex(colours[band]), 24) + " opacity=\"0.75\"");
    }
}

void Snowflakes(Svg& svg, Random& random, int count)
{
    // The flakes are strewn over the whole picture and cover what was painted before, so a call
    // late in the scene puts the snowfall in front.
    for (int flake = 0; flake < count; ++flake)
        Circle(svg, random.Range(0, svg.Width()), random.Range(0, svg.Height()), random.Range(3, 8),
               " fill=\"#FFFFFF\" opacity=\"" + N(random.Range(0.6, 0.95)) + "\"");
}

void Fireflies(Svg& svg, Random& random, int count, double top, double bottom)
{
    for (int fly = 0; fly < count; ++fly)
    {
        const double x = random.Range(0, svg.Width());
        const double y = random.Range(top, bottom);
        // The time is not tested here, so the caller decides when fireflies come out. The wide
        // glow goes in first and the small core over it.
        svg.AddLight("<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"22\" fill=\"" +
                     svg.RadialGlow(Rgb::Hex(0xFFF3A0), 0.6) + "\"/>");
        svg.AddLight("<circle cx=\"" + N(x) + "\" cy=\"" + N(y) + "\" r=\"5\" fill=\"#FFF8C8\"/>");
    }
}

void Picnic(Svg& svg, double x, double y, double size)
{
    const double s = size / 200;
    Path(svg, Polygon({{x - 110 * s, y}, {x - 70 * s, y - 60 * s}, {x + 110 * s, y - 60 * s}, {x + 90 * s, y}}),
         Solid(Rgb::Hex(0xFF6F6F), 4));
    for (int stripe = 0; stripe < 4; ++stripe)
    {
        // The cloth is 200 wide in front and 180 at the back, whose left corner lies 40 further
        // right. Using the same share `t` on both edges makes the stripes slant with it: at size
        // 200 the first goes from -85 to -47.5.
        const double t = (stripe + 0.5) / 4;
        Path(svg, Move(x - 110 * s + t * 200 * s, y) + To(x - 70 * s + t * 180 * s, y - 60 * s),
             Line(Rgb::Hex(0xFFFAF0), 10 * s));
    }
    Path(svg, Move(x - 92 * s, y - 30 * s) + To(x + 100 * s, y - 30 * s), Line(Rgb::Hex(0xFFFAF0), 10 * s));
    Rect(svg, x - 10 * s, y - 100 * s, 70 * s, 50 * s, Solid(Rgb::Hex(0xD98F48), 4), 8 * s);
    Path(svg, Move(x - 2 * s, y - 100 * s) + Quad(x + 25 * s, y - 140 * s, x + 52 * s, y - 100 * s),
         Line(Rgb::Hex(0xA35C26), 6 * s));
    Circle(svg, x - 50 * s, y - 30 * s, 14 * s, Solid(Rgb::Hex(0xFF3B3B), 3));
}

void Canoe(Svg& svg, double x, double y, double size, Rgb colour)
{
    const double s = size / 200;
    // At size 200 the keel lies 10 below y and the tips 24 above it.
    Path(svg,
         Move(x - 100 * s, y - 24 * s) + Quad(x, y - 10 * s, x + 100 * s, y - 24 * s) +
             Quad(x + 60 * s, y + 10 * s, x, y + 10 * s) + Quad(x - 60 * s, y + 10 * s, x - 100 * s, y - 24 * s) + "Z",
         Solid(colour, 4));
    Path(svg, Move(x + 20 * s, y - 70 * s) + To(x - 20 * s, y + 16 * s), Line(Rgb::Hex(0x8A5A2E), 6 * s));
}

void Cabin(Svg& svg, const Look& look, double x, double y, double size)
{
    const double s = size / 200;
    const double w = 200 * s;
    Shadow(svg, x, y, w * 0.6);
    Rect(svg, x - w / 2, y - 110 * s, w, 110 * s, Solid(Rgb::Hex(0xB8733A), 5));
    for (int log = 1; log < 5; ++log)
        Path(svg, Move(x - w / 2, y - log * 22 * s) + To(x + w / 2, y - log * 22 * s), Line(Rgb::Hex(0x8A5A2E), 4));
    // The snow on this roof follows `look`, while the windows below ask TheLook. The two agree as
    // long as `look` is the one made last.
    Path(svg, Polygon({{x - w / 2 - 22 * s, y - 106 * s}, {x, y - 190 * s}, {x + w / 2 + 22 * s, y - 106 * s}}),
         Solid(look.Snowy() ? Rgb::Hex(0xFFFFFF) : Rgb::Hex(0x7A3A2E), 5));
    Rect(svg, x - 18 * s, y - 70 * s, 36 * s, 70 * s, Solid(Rgb::Hex(0x6B4226), 4), 6 * s);
    Window(svg, x - w / 2 + 18 * s, y - 84 * s, 38 * s, 36 * s);
    Window(svg, x + w / 2 - 56 * s, y - 84 * s, 38 * s, 36 * s);
}

void Hut(Svg& svg, const Look& look, double x, double y, double size)
{
    const double s = size / 200;
    Shadow(svg, x, y, 110 * s);
    Rect(svg, x - 80 * s, y - 90 * s, 160 * s, 90 * s, Solid(Rgb::Hex(0xE9C88A), 5), 6 * s);
    Path(svg,
         Move(x - 120 * s, y - 80 * s) + Quad(x - 40 * s, y - 170 * s, x, y - 200 * s) +
             Quad(x + 40 * s, y - 170 * s, x + 120 * s, y - 80 * s) + "Z",
         Solid(Rgb::Hex(0xF2C45A), 5));
    // Seven straws narrow with the thatch: at size 200 they are 30 apart at the eaves and 10 apart
    // near the ridge.
    for (int straw = -3; straw <= 3; ++straw)
        Path(svg, Move(x + straw * 30 * s, y - 84 * s) + To(x + straw * 10 * s, y - 180 * s),
             Line(Rgb::Hex(0xC9962E), 4));
    Rect(svg, x - 20 * s, y - 64 * s, 40 * s, 64 * s, Solid(Rgb::Hex(0x8A5A2E), 4), 18 * s);
    (void)look;
}

void Cow(Svg& svg, double x, double y, double size, bool faceLeft)
{
    // As in Fish, `s` mirrors and `a` measures.
    const double s = size / 100 * (faceLeft ? 1 : -1);
    const double a = std::abs(s);
    // A rectangle grows to the right of its corner whichever way the cow faces, so half the leg's
    // width is taken off with `a` and not with `s`. Facing right at size 100, the leg at -28 has
    // its middle at x + 28 and starts at x + 23.
    for (const double leg : {-28.0, -12.0, 16.0, 30.0})
        Rect(svg, x + leg * s - 5 * a, y - 30 * a, 10 * a, 30 * a, Solid(Rgb::Hex(0xFFFFFF), 3));
    // Painted after the legs, so that it covers their upper ends: they reach 30 above the foot at
    // size 100, and the body begins at 20.
    Ellipse(svg, x, y - 46 * a, 46 * a, 26 * a, Solid(Rgb::Hex(0xFFFFFF), 4));
    Ellipse(svg, x + 10 * s, y - 54 * a, 14 * a, 10 * a, Fill(Rgb::Hex(0x3A3F5E)));
    Ellipse(svg, x - 18 * s, y - 40 * a, 10 * a, 8 * a, Fill(Rgb::Hex(0x3A3F5E)));
    Ellipse(svg, x - 52 * s, y - 60 * a, 18 * a, 16 * a, Solid(Rgb::Hex(0xFFFFFF), 4));
    Ellipse(svg, x - 60 * s, y - 52 * a, 12 * a, 8 * a, Solid(Rgb::Hex(0xFFB0C0), 3));
    Circle(svg, x - 50 * s, y - 66 * a, 3.5 * a, Fill(Rgb::Hex(0x23305E)));
    Path(svg, Move(x - 44 * s, y - 76 * a) + To(x - 38 * s, y - 88 * a), Line(Rgb::Hex(0xE9DCC4), 6 * a));
}

}
}
