/*
 * Draws the kit's frames as SVG text and turns them into sprites. Apart from the bubble's tail,
 * each comes from a `Drawing` that is given a size, collects rectangles from back to front and
 * ends with `Finish`. The borders passed there mark the edges that keep their size while the strip
 * between them stretches, so corners, feet and rims have to lie inside them. Shapes meant for
 * tinting are drawn in white.
 */
#include "kit/frames.h"

#include "runtime/format.h"

#include <algorithm>
#include <cmath>

namespace Tumbletile::Kit::Frames
{
namespace
{

/// The width of the part of a frame that stretches.
constexpr float Middle = 16;
constexpr Color ShadowColor = Palette::Dim.WithAlpha(0.38f);

/// SVG wants a decimal point whatever the player's culture is.
std::string Number(float value)
{
    // Whole hundredths with an exponent need no decimal point at all: 1.5 becomes 150e-2, and
    // 0.125 is rounded to 13e-2.
    return std::to_string(std::lround(value * 100)) + "e-2";
}

// Joined by hand rather than formatted: a screen's frames make a few thousand of these as it is built.
std::string Attribute(std::string_view name, float value)
{
    std::string attribute = " ";
    attribute.append(name).append("='").append(Number(value)).append("'");
    return attribute;
}

/// Collects rounded rectangles, given from the upper left corner, into a sprite.
class Drawing
{
public:
    Drawing(float width, float height) : _size{width, height} {}

    void Flat(Rect box, float radius, Color color) { Add(box, radius, Solid("fill", color)); }

    void Shadow(Rect box, float radius, float blur)
    {
        // The filter's region is three times the box each way, so the blur is not cut off at the
        // box's edges. Its id is fixed, so a drawing takes one shadow.
        _body += Format("<filter id='blur' x='-1' y='-1' width='3' height='3'><feGaussianBlur{0}/></filter>",
                        Attribute("stdDeviation", blur));
        Add(box, radius, Solid("fill", ShadowColor) + " filter='url(#blur)'");
    }

    void Gradient(Rect box, float radius, Color top, Color bottom)
    {
        // The text grows with each gradient, so its length makes an id that no other gradient of
        // the drawing has. It is read first, as the next statement changes it.
        const std::size_t id = _body.size();
        _body += Format("<linearGradient id='g{0}' x2='0' y2='1'><stop stop-color='{1}'/>"
                        "<stop offset='1' stop-color='{2}'/></linearGradient>",
                        id, top.ToHexRgb(), bottom.ToHexRgb());
        Add(box, radius, Format(" fill='url(#g{0})'", id));
    }

    /// A line just inside the box.
    void Stroke(Rect box, float radius, float thickness, Color color)
    {
        // SVG centres a line on the edge of its shape. For a thickness of 5 and a radius of 30,
        // the box shrinks by 2.5 on each side and the radius to 27.5, so the line's outer edge
        // lies on the box.
        Add(box.Expanded(-thickness / 2), radius - thickness / 2,
            " fill='none'" + Solid("stroke", color) + Attribute("stroke-width", thickness));
    }

    /// A gradient whose upper edge catches the light.
    void Face(Rect box, float radius, Shades shades, float rim)
    {
        Gradient(box, radius, Lerp(shades.top, Color::White(), 0.6f), shades.bottom);
        // Starts `rim` lower and so leaves a strip of the lighter gradient showing along the top.
        Gradient({box.x, box.y + rim, box.width, box.height - rim}, radius, shades.top, shades.bottom);
    }

    Sprite Finish(Borders borders = {}) const
    {
        const std::string svg = Format("<svg xmlns='http://www.w3.org/2000/svg'{0}{1}>{2}</svg>",
                                       Attribute("width", _size.x), Attribute("height", _size.y), _body);
        return Sprite::FromSvg(svg).WithBorders(borders);
    }

private:
    static std::string Solid(std::string_view property, Color color)
    {
        std::string paint = " ";
        paint.append(property).append("='").append(color.ToHexRgb()).append("'");
        return paint + Attribute(std::string(property) + "-opacity", color.a);
    }

    // `paint` is appended as it is, so it has to begin with a space, as the results of `Solid` and
    // `Attribute` do.
    void Add(Rect box, float radius, const std::string& paint)
    {
        _body.append("<rect")
            .append(Attribute("x", box.x))
            .append(Attribute("y", box.y))
            .append(Attribute("width", box.width))
            .append(Attribute("height", box.height))
            .append(Attribute("rx", radius))
            .append(paint)
            .append("/>");
    }

    Vector2 _size;
    std::string _body;
};

/// Borders that keep the round ends of a capsule.
Borders CapsuleBorders(float height)
{
    // One unit less above and below leaves two rows that can stretch.
    return {height / 2, height / 2 - 1, height / 2, height / 2 - 1};
}

// The face is drawn last and leaves the foot free below it. With a foot of 20, the edge shows for
// 11.6 units under the face and the shadow's box ends at 15, which leaves 5 for a blur of 2.4.
void DrawGlossy(Drawing& drawing, Rect face, float radius, float foot, Shades shades)
{
    drawing.Shadow(Rect{face.x + 3, face.y + foot * 0.75f, face.width - 6, face.height}, radius, foot * 0.12f);
    drawing.Flat({face.x, face.y + 2, face.width, face.height + foot * 0.58f - 2}, radius, shades.edge);
    drawing.Face(face, radius, shades, foot * 0.22f);
}

/// A cream face would melt into a card without a line round it.
void DrawButtonFace(Drawing& drawing, Rect face, float radius, float foot, Shades shades)
{
    DrawGlossy(drawing, face, radius, foot, shades);
    // Shades carry no tone, so the card's are recognised by their upper colour.
    if (shades.top == ShadesOf(Tone::Card).top)
        drawing.Stroke(face, radius, 4, shades.edge);
}

}

float GlossyFoot(float height)
{
    // Gives 10 for a height of 40, 15 for 100 and 26 for 200.
    return std::round(std::clamp(height * 0.15f, 10.0f, 26.0f));
}

float GlossyRadius(float height)
{
    return std::round(std::min((height - GlossyFoot(height)) * 0.36f, 56.0f));
}

Sprite Glossy(Tone tone, float height)
{
    return Glossy(ShadesOf(tone), height);
}

Sprite Glossy(Shades shades, float height)
{
    const float foot = GlossyFoot(height);
    const float radius = GlossyRadius(height);
    const float side = radius + 8;
    Drawing drawing(2 * side + Middle, height);
    DrawButtonFace(drawing, {2, 0, 2 * side + Middle - 4, height - foot}, radius, foot, shades);
    // For a height of 100 the foot is 15 and the radius 31, so the borders are 46 below and 34.75
    // above, and 19.25 units can stretch. The upper border takes in the light rim, which is 0.22
    // of the foot.
    return drawing.Finish({side, radius + foot, side, radius + foot / 4});
}

Sprite GlossyDisc(Tone tone)
{
    return GlossyDisc(ShadesOf(tone));
}

// The face is 136 units across and touches the top, so its middle lies 12 above that of the
// sprite. Having no borders, the disc is scaled as a whole.
Sprite GlossyDisc(Shades shades)
{
    constexpr float Size = 160;
    const float foot = GlossyFoot(Size);
    Drawing drawing(Size, Size);
    DrawButtonFace(drawing, {foot / 2, 0, Size - foot, Size - foot}, (Size - foot) / 2, foot, shades);
    return drawing.Finish();
}

Sprite Card(Tone rim)
{
    constexpr float Radius = 76;
    constexpr float Side = Radius + 8;
    constexpr Rect Face = {2, 0, 2 * Side + Middle - 4, 420};
    const Shades paper = ShadesOf(Tone::Card);
    const Shades frame =
        rim == Tone::Card ? Shades{Color::Hex(0xEDB874), paper.edge, Color::Hex(0xB5732F)} : ShadesOf(rim);

    Drawing drawing(2 * Side + Middle, Face.height + CardFoot);
    DrawGlossy(drawing, Face, Radius, CardFoot, frame);
    // Each inset is taken off the radius too, which keeps the corners concentric: a coloured frame
    // of 13 units, a white line of 7, then the paper.
    drawing.Flat(Face.Expanded(-13), Radius - 13, Color::White());
    drawing.Gradient(Face.Expanded(-20), Radius - 20, paper.top, paper.bottom);
    return drawing.Finish({Side, Side + CardFoot, Side, Side + 8});
}

Sprite Well(Color color, float radius)
{
    constexpr float Depth = 6;
    const float border = radius + Depth;
    const float size = 2 * border + Middle;
    Drawing drawing(size, size);
    // Shows as a strip of 6 units along the top, which makes the well look sunk. Ink is given the
    // colour's own alpha, so the blend does not change how opaque the strip is.
    drawing.Flat({0, 0, size, size - 1}, radius, Lerp(color, Palette::Ink.WithAlpha(color.a), 0.16f));
    drawing.Flat({0, Depth, size, size - Depth}, radius, color);
    return drawing.Finish(Borders::All(border));
}

Sprite Pill(float height, Color color)
{
    const Rect box = {0, 0, height + Middle, height};
    Drawing drawing(box.width, box.height);
    drawing.Flat(box, height / 2, color.WithAlpha(color.a * 0.92f));
    drawing.Stroke(box, height / 2, 3, Color::White().WithAlpha(0.3f));
    return drawing.Finish(CapsuleBorders(height));
}

Sprite Fill(Tone tone, float height)
{
    const Rect box = {0, 0, height + Middle, height};
    const Shades shades = ShadesOf(tone);
    Drawing drawing(box.width, box.height);
    drawing.Gradient(box, height / 2, shades.top, shades.bottom);
    // At a height of 40 the highlight runs from 12 to 44 of the 56 units. Its round ends, 4 long,
    // stay inside the borders of 20, so only its straight part stretches.
    drawing.Flat({height * 0.3f, height * 0.13f, box.width - height * 0.6f, height * 0.2f}, height * 0.1f,
                 Color::White().WithAlpha(0.45f));
    return drawing.Finish(CapsuleBorders(height));
}

Sprite Badge(Tone tone, float height)
{
    const Rect box = {0, 0, height + Middle, height};
    const float rim = std::max(3.0f, height * 0.07f);
    const Shades shades = ShadesOf(tone);
    Drawing drawing(box.width, box.height);
    drawing.Flat(box, height / 2, Color::White());
    drawing.Gradient(box.Expanded(-rim), height / 2 - rim, shades.top, shades.bottom);
    return drawing.Finish(CapsuleBorders(height));
}

Sprite Rounded(float radius)
{
    const float size = 2 * radius + Middle;
    Drawing drawing(size, size);
    drawing.Flat({0, 0, size, size}, radius, Color::White());
    return drawing.Finish(Borders::All(radius));
}

Sprite Outline(float radius, float thickness)
{
    const float border = std::max(radius, thickness) + 2;
    const float size = 2 * border + Middle;
    Drawing drawing(size, size);
    drawing.Stroke({0, 0, size, size}, radius, thickness, Color::White());
    return drawing.Finish(Borders::All(border));
}

Sprite Band(Tone tone)
{
    constexpr float Width = 3 * Middle;
    const Shades shades = ShadesOf(tone);
    Drawing drawing(Width, 200);
    // Reaches a full width past both sides, so the blur's soft ends fall outside the picture and
    // the shadow does not fade there.
    drawing.Shadow({-Width, 100, 3 * Width, 90}, 0, 4);
    drawing.Flat({0, 100, Width, 84}, 0, shades.edge);
    drawing.Gradient({0, 0, Width, 172}, 0, shades.top, shades.bottom);
    return drawing.Finish({Middle, 32, Middle, 4});
}

Sprite Bubble()
{
    constexpr float Radius = 44;
    constexpr Rect Box = {0, 0, 2 * Radius + Middle, 2 * Radius + Middle};
    const Shades paper = ShadesOf(Tone::Card);
    Drawing drawing(Box.width, Box.height);
    drawing.Flat(Box, Radius, paper.edge);
    drawing.Flat(Box.Expanded(-7), Radius - 7, paper.top);
    return drawing.Finish(Borders::All(Radius));
}

Sprite BubbleTail()
{
    const Shades paper = ShadesOf(Tone::Card);
    // In the first 10 units the paper shape stands alone, so there the tail can cover the bubble's
    // 7-unit line and the two look joined.
    return Sprite::FromSvg(Format("<svg xmlns='http://www.w3.org/2000/svg' width='80' height='56'>"
                                  "<path d='M2 10H78L45 50Q40 55 35 50Z' fill='{0}'/>"
                                  "<path d='M3 0H77L40 44Z' fill='{1}'/></svg>",
                                  paper.edge.ToHexRgb(), paper.top.ToHexRgb()));
}

}
