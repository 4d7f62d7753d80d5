/*
 * Builds square SVG pictures of landscapes and lists which ones to make. AllPictures gives the
 * specs; PaintScene turns one spec into a Look, a seeded Random and an empty Svg, and hands these
 * to the scene function for its kind. A scene function calls the element painters from back to
 * front, since what is added later to the same layer covers what is already there. The one Random
 * runs through the whole picture, so one draw more or less in a scene moves everything placed
 * after it, down to the snowflakes. Coordinates are on a canvas of 1024 by 1024, with y growing
 * downwards.
 */
#include "scenes.h"

#include <cmath>

namespace Tumbletile::Pictures
{
namespace
{

using namespace Draw;
using namespace Paint;

// Changing this alone does not resize the pictures: the path strings, the ground and water calls
// and PaintScene's canvas spell out 1024 or coordinates made for it.
constexpr double W = 1024;

// Any index is valid, because the double remainder wraps negative ones too: 9 gives entry 3, and
// -1 gives -1, then 5, then entry 5. Callers can therefore add a random offset to a counter
// without a range check.
Rgb Wall(int index)
{
    static const Rgb walls[] = {Rgb::Hex(0xFFF3DD), Rgb::Hex(0xFFD6A0), Rgb::Hex(0xBFE6FF),
                                Rgb::Hex(0xFFC4C4), Rgb::Hex(0xE0D0FF), Rgb::Hex(0xD4F2B0)};
    return walls[((index % 6) + 6) % 6];
}

// Wraps as Wall does, but over five colours, so the two palettes drift apart when both indices
// count up together.
Rgb Roof(int index)
{
    static const Rgb roofs[] = {Rgb::Hex(0xE8483F), Rgb::Hex(0x2F86E8), Rgb::Hex(0x7A52E0), Rgb::Hex(0xFF8A3C),
                                Rgb::Hex(0x26A65B)};
    return roofs[((index % 5) + 5) % 5];
}

/// Small life in the foreground that suits the season.
void Details(Svg& svg, const Look& look, Random& random, double top, double bottom, int count)
{
    for (int index = 0; index < count; ++index)
    {
        // The position is drawn before the season is looked at, so winter uses up two numbers per
        // turn although it paints nothing. Skipping the loop in winter would change where
        // PaintScene's snowflakes fall.
        const double x = random.Range(30, W - 30);
        const double y = random.Range(top, bottom);
        switch (look.season)
        {
        case Season::Spring:
        case Season::Summer:
            Flower(svg, x, y, random.Range(40, 60), Bright(random.Below(8)));
            break;
        case Season::Autumn:
            // Roughly two in five turns leave a pumpkin, so a count of 10 gives about four, while
            // spring and summer paint a flower on every turn.
            if (random.Chance(0.4))
                Pumpkin(svg, x, y, random.Range(50, 70), look.Dark());
            break;
        case Season::Winter:
            break;
        }
    }
}

void Sky(Svg& svg, const Look& look, Random& random, double horizon, int clouds)
{
    // The qualifier is needed: inside this namespace the five-parameter Sky hides the painter of
    // the same name in Draw.
    Draw::Sky(svg, look, random, horizon);
    // The last argument follows the horizon, so a scene with a low horizon gives its clouds more
    // room: 560 makes it 336, 720 makes it 432.
    Clouds(svg, look, random, clouds, 90, horizon * 0.6);
}

void Village(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 560, 3);
    Hills(svg, look, random, 520, 60, 0.8);
    for (int tree = 0; tree < 6; ++tree)
        PineTree(svg, look, random.Range(0, W), random.Range(540, 580), random.Range(60, 90));
    Hills(svg, look, random, 640, 40, 0.35);
    // Four or five houses, so the division by houses - 1 below never meets zero.
    const int houses = 4 + random.Below(2);
    for (int house = 0; house < houses; ++house)
    {
        // Spreads the houses evenly from 110 to 914 and then shifts each by up to 30. With four
        // houses the step is 804 / 3 = 268, which puts them near 110, 378, 646 and 914; with five
        // the step is 201.
        const double x = 110 + house * (W - 220) / (houses - 1) + random.Range(-30, 30);
        if (house % 2 == 0)
            RoundTree(svg, look, x + 90, 700 + random.Range(-10, 10), 180);
        House(svg, look, x, 740 + random.Range(-14, 14), random.Range(190, 230), Wall(house + random.Below(6)),
              Roof(house + random.Below(5)));
    }
    // Painted after the houses, so this nearer ground lies over whatever of them reaches down into
    // it. The path and the fence come later still, to stay on top of it.
    Hills(svg, look, random, 850, 20, 0);
    Path(svg, "M380 1030Q460 930 520 880T640 820",
         " fill=\"none\" stroke=\"#FBEBB5\" stroke-width=\"46\" opacity=\"0.9\"");
    Fence(svg, look, 20, 330, 930, 60);
    if (look.Snowy())
        Snowman(svg, 800, 960, 200, Bright(random.Below(8)));
    else
        Details(svg, look, random, 900, 1000, 10);
}

void LighthouseScene(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 560, 3);
    Water(svg, look, random, 560, 1024);
    // The gradient is registered with the Svg first, because the path needs the returned fill
    // reference in its attributes.
    const std::string cliff = svg.VerticalGradient({{0, C(Rgb::Hex(0xD9B98A))}, {1, C(Rgb::Hex(0xA9825A))}});
    Path(svg, "M600 1030L640 720Q700 640 800 630L1040 620L1040 1030Z",
         " fill=\"" + cliff + "\" stroke=\"" + C(Rgb::Hex(0x8A6A4A)).Text() + "\" stroke-width=\"6\"");
    // The cap follows the upper edge of the cliff just painted, with almost the same points, so
    // the two paths have to be changed together.
    Path(svg, "M630 730Q700 636 800 628L1040 618L1040 680Q900 660 820 690Q720 720 630 760Z",
         Fill(look.Snowy() ? Rgb::Hex(0xFFFFFF) : look.groundTop));
    Lighthouse(svg, look, 840, 660, 440);
    Cabin(svg, look, 980, 672, 120);
    // Boats grow as they come nearer: the base y goes 640, 750, 860 while the size goes 120, 170,
    // 220. The first colour index is taken from 0 to 2, 3 to 5 and 6 to 8 in turn, so no two boats
    // get the same index.
    for (int boat = 0; boat < 3; ++boat)
        Boat(svg, look, 110 + boat * 200 + random.Range(-30, 30), 640 + boat * 110 + random.Range(-10, 30),
             120 + boat * 50, Bright(boat * 3 + random.Below(3)), Bright(random.Below(8)).Darker(0.1));
    for (int bird = 0; bird < 5; ++bird)
        Bird(svg, random.Range(80, 560), random.Range(180, 420), random.Range(16, 30), Rgb::Hex(0x3A3F5E));
    // Each rock is further right, higher and smaller than the last: 560, 990 with radii 60 and 34,
    // then 600, 960 with 50 and 28, then 640, 930 with 40 and 22.
    for (int rock = 0; rock < 3; ++rock)
        Ellipse(svg, 560 + rock * 40, 990 - rock * 30, 60 - rock * 10, 34 - rock * 6, Solid(Rgb::Hex(0x8A94B0)));
}

void MountainLake(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 520, 2);
    Mountains(svg, look, random, 560, 360);
    Hills(svg, look, random, 560, 20, 0.6);
    for (int tree = 0; tree < 14; ++tree)
        PineTree(svg, look, random.Range(0, W), random.Range(560, 600), random.Range(60, 110));
    Water(svg, look, random, 610, 900);
    Canoe(svg, 360 + random.Range(-60, 60), 760, 200, Bright(random.Below(8)));
    // The near shore starts at 880, above the water's lower limit of 900, so the two overlap and
    // leave no gap between them.
    Ground(svg, look, 880, 1024);
    Path(svg, "M-10 900Q300 860 520 890T1040 870L1040 1030L-10 1030Z", Fill(look.groundTop));
    Cabin(svg, look, 760, 930, 230);
    // Two pines stand on the left at 60 and 170 and two on the right at 900 and 990, which keeps
    // the middle open for the canoe and the lake.
    for (int tree = 0; tree < 4; ++tree)
        PineTree(svg, look, tree < 2 ? 60 + tree * 110 : 900 + (tree - 2) * 90, 1000, random.Range(170, 220));
    Details(svg, look, random, 960, 1010, 6);
}

void BalloonScene(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 700, 4);
    Hills(svg, look, random, 700, 70, 0.7);
    Hills(svg, look, random, 800, 50, 0.35);
    for (int tree = 0; tree < 5; ++tree)
        RoundTree(svg, look, random.Range(40, W - 40), random.Range(840, 880), random.Range(110, 150));
    Hills(svg, look, random, 920, 30, 0);
    const int balloons = 5;
    for (int balloon = 0; balloon < balloons; ++balloon)
    {
        // Later balloons are larger, from about 110 up to about 270, and are painted over the
        // smaller ones, which then seem further away.
        const double size = 110 + balloon * 40 + random.Range(-10, 10);
        // Multiplying by 3 modulo 5 visits the slots in the order 0, 3, 1, 4, 2, so sizes are
        // mixed across the sky instead of growing from left to right. Slots are 764 / 4 = 191
        // apart, giving 130, 703, 321, 894 and 512 before the shift. Each slot is used once only
        // while the number of balloons shares no factor with 3.
        const double x = 130 + ((balloon * 3) % balloons) * (W - 260) / (balloons - 1) + random.Range(-30, 30);
        // The larger a balloon, the less far down it may hang: the first can reach y = 580, the
        // last only about 378.
        const double y = 160 + random.Range(0, 420) * (1 - balloon * 0.12);
        Balloon(svg, look, x, y, size, Bright(balloon * 2 + random.Below(2)), Bright(balloon * 2 + 3));
    }
    Details(svg, look, random, 950, 1010, 8);
}

void WindmillScene(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 560, 3);
    Hills(svg, look, random, 560, 30, 0.7);
    Ground(svg, look, 600, 1024);
    // Rows of flowers that run to the horizon.
    const int rows = 7;
    for (int row = 0; row < rows; ++row)
    {
        // The casts matter: dividing the integers would make t0 zero for every row.
        const double t0 = static_cast<double>(row) / rows;
        const double t1 = static_cast<double>(row + 1) / rows;
        // Gives the x of a share t across the field at height y. The field is 614.4 wide at y =
        // 600 and 1990.4 wide at y = 1030, both centred on 512, so its left edge runs from 204.8
        // to -483.2 and the rows fan out towards the viewer.
        const auto edge = [](double t, double y) { return W / 2 + (t - 0.5) * (W * 0.6 + (y - 600) * 3.2); };
        // Snow is tested first and makes all rows alike. Autumn alternates between two colours,
        // beginning with index 5; otherwise the index climbs by 3 with each row.
        const Rgb colour = look.Snowy()                    ? Rgb::Hex(0xEAF4FF)
                           : look.season == Season::Autumn ? Bright(row % 2 ? 1 : 5)
                                                           : Bright(row * 3 + 1);
        // Neighbouring rows touch at the horizon, but each is drawn in by 0.02 on both sides at
        // the bottom. That opens a gap of 0.04 * 1990.4, about 80 units, at the front.
        Path(svg,
             Polygon({{edge(t0, 600), 600},
                      {edge(t1, 600), 600},
                      {edge(t1 - 0.02, 1030), 1030},
                      {edge(t0 + 0.02, 1030), 1030}}),
             Solid(colour, 3));
        if (!look.Snowy())
        {
            for (int tulip = 0; tulip < 3; ++tulip)
            {
                const double y = 900 + tulip * 40;
                // The middle of the row; passing it through edge at each tulip's own y keeps the
                // three flowers on the slanting centre line.
                const double t = (t0 + t1) / 2;
                Tulip(svg, edge(t, y), y, 40 + tulip * 6, colour);
            }
        }
    }
    Windmill(svg, look, 300 + random.Range(-60, 60), 640, 480, random.Range(0, 1.5));
    Windmill(svg, look, 800, 590, 220, random.Range(0, 1.5));
    for (int tree = 0; tree < 3; ++tree)
        RoundTree(svg, look, 560 + tree * 90 + random.Range(-20, 20), 600, 110);
    for (int bird = 0; bird < 3; ++bird)
        Bird(svg, random.Range(500, 950), random.Range(200, 380), 22, Rgb::Hex(0x3A3F5E));
}

void GardenScene(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 620, 3);
    Hills(svg, look, random, 620, 40, 0.6);
    RoundTree(svg, look, 160, 640, 260);
    RoundTree(svg, look, 880, 650, 230);
    House(svg, look, 520, 650, 220, Wall(random.Below(6)), Roof(random.Below(5)));
    Ground(svg, look, 700, 1024);
    Fence(svg, look, -20, W + 20, 770, 90);
    if (look.Snowy())
    {
        Snowman(svg, 300, 980, 260, Bright(random.Below(8)));
        Snowman(svg, 720, 960, 200, Bright(random.Below(8)));
        // Leaves out the flowers and insects, yet PaintScene still adds its snowflakes after this
        // return.
        return;
    }
    for (int flower = 0; flower < 4; ++flower)
        Sunflower(svg, 110 + flower * 270 + random.Range(-30, 30), 1030, random.Range(300, 380));
    for (int flower = 0; flower < 12; ++flower)
        Flower(svg, random.Range(20, W - 20), random.Range(860, 1010), random.Range(60, 90), Bright(random.Below(8)));
    for (int bee = 0; bee < 3; ++bee)
        Bee(svg, random.Range(100, 900), random.Range(480, 700), 44);
    for (int fly = 0; fly < 2; ++fly)
        Butterfly(svg, random.Range(100, 900), random.Range(300, 560), 50, Bright(random.Below(8)));
}

void Island(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 600, 3);
    // The look is shared and const, so the brighter sea colours go into a copy. Only Water gets
    // that copy; the rest of the scene keeps the original.
    Look sea = look;
    sea.waterTop = Rgb::Hex(0x4FD6E8);
    sea.waterBottom = Rgb::Hex(0x1E8ED8);
    Water(svg, sea, random, 600, 1024);
    // The sand, palms, hut, starfish and shell are all placed relative to this centre, so the
    // island shifts as one piece, while the boat and the sky do not follow it.
    const double cx = 560 + random.Range(-80, 80);
    const Rgb sand = look.Snowy() ? Rgb::Hex(0xFFFFFF) : Rgb::Hex(0xFBE3A6);
    Ellipse(svg, cx, 840, 420, 120, Solid(sand, 6));
    Ellipse(svg, cx, 820, 330, 80, Fill(sand.Lighter(0.3)));
    PalmTree(svg, look, cx - 160, 810, 420, true);
    PalmTree(svg, look, cx + 200, 830, 340, false);
    Hut(svg, look, cx + 20, 820, 200);
    Boat(svg, look, 140, 700, 150, Bright(random.Below(8)), Rgb::Hex(0xFFFAF0));
    Starfish(svg, cx - 260, 880, 56, Rgb::Hex(0xFF8A7A), 0.3);
    Shell(svg, cx + 280, 880, 44, Rgb::Hex(0xFFC4C4));
    for (int bird = 0; bird < 4; ++bird)
        Bird(svg, random.Range(80, 950), random.Range(160, 380), random.Range(16, 26), Rgb::Hex(0x3A3F5E));
    for (int fish = 0; fish < 2; ++fish)
        Fish(svg, random.Range(100, 900), random.Range(960, 1000), 60, Bright(random.Below(8)), Bright(random.Below(8)),
             fish % 2);
}

void Reef(Svg& svg, const Look& look, Random& random)
{
    Rgb top = Rgb::Hex(0x4FD6E8);
    Rgb bottom = Rgb::Hex(0x1E5FB8);
    // Day keeps the two colours set above; the other times replace both.
    switch (look.time)
    {
    case Daytime::Morning:
        top = Rgb::Hex(0x7FE6D8);
        bottom = Rgb::Hex(0x2A8EC8);
        break;
    case Daytime::Day:
        break;
    case Daytime::Sunset:
        top = Rgb::Hex(0x9AB8FF);
        bottom = Rgb::Hex(0x5A3AB8);
        break;
    case Daytime::Night:
        top = Rgb::Hex(0x2A6AB8);
        bottom = Rgb::Hex(0x14245E);
        break;
    }
    const std::string water = svg.VerticalGradient({{0, top}, {1, bottom}});
    svg.Add("<rect width=\"1024\" height=\"1024\" fill=\"" + water + "\"/>");
    for (int ray = 0; ray < 5; ++ray)
    {
        const double x = random.Range(0, W);
        // Each ray is 60 wide at the surface and 140 wide at y = 900, leaning to the left. At an
        // opacity of 0.08 the rays stay faint, and they brighten where they cross.
        Path(svg, Polygon({{x, 0}, {x + 60, 0}, {x - 120, 900}, {x - 260, 900}}), " fill=\"#FFFFFF\" opacity=\"0.08\"");
    }
    const std::string sand = svg.VerticalGradient({{0, Rgb::Hex(0xFBE3A6)}, {1, Rgb::Hex(0xE3B86A)}});
    Path(svg, "M-10 860Q250 800 520 850T1040 830L1040 1030L-10 1030Z",
         " fill=\"" + sand + "\" stroke=\"#FFF3C4\" stroke-width=\"6\"");
    // Odd corals all use colour index 6 and even ones 5, 7 and 9, so the row runs 5, 6, 7, 6, 9,
    // 6. Coral is also handed the generator itself, so whatever it draws affects the weeds and
    // fish that follow.
    for (int coral = 0; coral < 6; ++coral)
        Coral(svg, 60 + coral * 180 + random.Range(-30, 30), 880 + random.Range(-20, 30), random.Range(160, 260),
              Bright(coral % 2 ? 6 : 5 + coral), random);
    for (int weed = 0; weed < 7; ++weed)
        Seaweed(svg, random.Range(0, W), 900 + random.Range(0, 60), random.Range(180, 320), Rgb::Hex(0x3FBF6A));
    Chest(svg, 520 + random.Range(-100, 100), 950, 200);
    Starfish(svg, 200, 960, 70, Rgb::Hex(0xFF8A7A), random.Range(0, 1));
    Shell(svg, 860, 960, 60, Rgb::Hex(0xFFC4E0));
    for (int fish = 0; fish < 7; ++fish)
        Fish(svg, random.Range(80, W - 80), random.Range(140, 700), random.Range(70, 130),
             Bright(fish * 3 + random.Below(2)), Bright(fish * 3 + 4), random.Chance(0.5));
    Bubbles(svg, random, 16, 40, W - 40, 60, 800);
}

void Camp(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 560, 2);
    Mountains(svg, look, random, 580, 240);
    Hills(svg, look, random, 600, 40, 0.5);
    for (int tree = 0; tree < 16; ++tree)
        PineTree(svg, look, random.Range(-20, W + 20), random.Range(600, 680), random.Range(110, 170));
    Ground(svg, look, 700, 1024);
    Path(svg, "M-10 720Q300 690 520 720T1040 710L1040 1030L-10 1030Z", Fill(look.groundTop));
    // The colour index is 5 to 7 here and 2 to 4 for the other tent, so the two never share one.
    Tent(svg, look, 260, 880, 260, Bright(5 + random.Below(3)));
    Tent(svg, look, 760, 850, 200, Bright(2 + random.Below(3)));
    Path(svg, "M430 960L600 940", Line(Rgb::Hex(0x8A5A2E), 26));
    Campfire(svg, 520, 900, 120);
    PineTree(svg, look, 70, 1010, 260);
    PineTree(svg, look, 960, 1020, 280);
    // Fireflies need a dim scene, and sunset is named separately so that it gets them whether or
    // not the look counts as dark.
    if (look.Dark() || look.time == Daytime::Sunset)
        Fireflies(svg, random, 12, 620, 900);
    else
        Details(svg, look, random, 940, 1010, 6);
}

void Farm(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 560, 3);
    Hills(svg, look, random, 560, 50, 0.7);
    // Fields in bands of colour.
    for (int field = 0; field < 4; ++field)
    {
        // Each field reaches down to the bottom edge and the next one covers all but its top
        // strip, so the fields must be painted from far to near. Their edges start at 600, 640,
        // 680 and 720, which leaves bands about 40 high.
        const double y = 600 + field * 40;
        // Odd fields take the plain ground colour and even ones lean 40 percent towards yellow. In
        // snow the share is 0, which leaves the ground colour as it is.
        const Rgb colour =
            field % 2 ? look.groundTop : look.groundBottom.Mix(Rgb::Hex(0xE6CB6A), look.Snowy() ? 0 : 0.4);
        Path(svg, "M-10 " + N(y) + "Q300 " + N(y - 30) + " 520 " + N(y) + "T1040 " + N(y - 10) + "L1040 1030L-10 1030Z",
             Fill(colour));
    }
    Silo(svg, look, 720, 760, 330);
    Barn(svg, look, 520, 780, 320);
    RoundTree(svg, look, 170, 760, 250);
    Ground(svg, look, 820, 1024);
    Fence(svg, look, -20, W + 20, 880, 70);
    if (look.season == Season::Autumn)
    {
        for (int bale = 0; bale < 3; ++bale)
            HayBale(svg, 150 + bale * 320 + random.Range(-40, 40), 990, 110);
        for (int pumpkin = 0; pumpkin < 4; ++pumpkin)
            Pumpkin(svg, random.Range(60, 960), random.Range(960, 1010), 80, look.Dark());
    }
    else if (look.Snowy())
        Snowman(svg, 820, 1000, 180, Bright(random.Below(8)));
    else
    {
        Cow(svg, 300, 990, 120, true);
        Cow(svg, 740, 980, 100, false);
        Details(svg, look, random, 960, 1010, 6);
    }
}

void KiteScene(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 720, 3);
    if (!look.Dark())
        Rainbow(svg, 520 + random.Range(-120, 120), 760, 420);
    Hills(svg, look, random, 720, 60, 0.6);
    for (int tree = 0; tree < 4; ++tree)
        RoundTree(svg, look, random.Range(30, W - 30), random.Range(760, 800), random.Range(130, 170));
    Hills(svg, look, random, 860, 40, 0);
    for (int kite = 0; kite < 4; ++kite)
    {
        // Kites sit 240 apart and shift by at most 40 each, so neighbours stay at least 160 apart.
        // The value is kept in a variable because the last argument of Kite is measured from the
        // same x.
        const double x = 150 + kite * 240 + random.Range(-40, 40);
        const double y = 150 + random.Range(0, 260);
        Kite(svg, x, y, random.Range(90, 130), random.Range(-25, 25), Bright(kite * 2 + random.Below(2)),
             Bright(kite * 2 + 5), x + random.Range(-80, 80));
    }
    Picnic(svg, 520, 980, 240);
    Details(svg, look, random, 930, 1010, 8);
}

void CastleScene(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 620, 3);
    Hills(svg, look, random, 620, 40, 0.75);
    Path(svg, "M180 760Q350 520 520 540T880 760Z", Solid(look.groundTop.Mix(look.groundBottom, 0.3), 6));
    Castle(svg, look, 520, 570, 460, Bright(random.Below(8)));
    Hills(svg, look, random, 780, 40, 0.3);
    Path(svg, "M470 1030Q520 900 500 800T520 640",
         " fill=\"none\" stroke=\"#FBEBB5\" stroke-width=\"40\" opacity=\"0.9\"");
    for (int tree = 0; tree < 6; ++tree)
    {
        // Three trees go left, at 60, 180 and 300, and three right, at 660, 790 and 920. The gap
        // between them keeps the road to the castle in view, even after the shift of up to 20.
        const double x = tree < 3 ? 60 + tree * 120 : 660 + (tree - 3) * 130;
        if (tree % 2)
            PineTree(svg, look, x + random.Range(-20, 20), 900 + random.Range(-30, 30), 180);
        else
            RoundTree(svg, look, x + random.Range(-20, 20), 920 + random.Range(-30, 30), 220);
    }
    for (int bird = 0; bird < 4; ++bird)
        Bird(svg, random.Range(60, 980), random.Range(140, 320), 22, Rgb::Hex(0x3A3F5E));
    Details(svg, look, random, 960, 1010, 6);
}

void Harbour(Svg& svg, const Look& look, Random& random)
{
    Sky(svg, look, random, 560, 3);
    Hills(svg, look, random, 520, 60, 0.8);
    double x = -10;
    int index = random.Below(6);
    // Fills the quay from just outside the left edge until a house starts at or beyond the right
    // one. A step is between 114 and 154 units, so it takes seven to ten houses, and the last may
    // run off the canvas. Counting the index up gives neighbours different walls and different
    // roofs.
    while (x < W)
    {
        const double width = random.Range(110, 150);
        TallHouse(svg, look, x, 640, width, random.Range(220, 330), Wall(index), Roof(index + 2));
        x += width + 4;
        ++index;
    }
    // The quay spans 630 to 670: it covers the foot of the houses, which stand at 640, and ends
    // where the water begins.
    Rect(svg, -10, 630, W + 20, 40, Solid(Rgb::Hex(0xC9A27A), 5));
    Water(svg, look, random, 670, 1024);
    for (int post = 0; post < 6; ++post)
        Rect(svg, 60 + post * 180, 660, 22, 60, Solid(Rgb::Hex(0x8A5A2E), 4), 6);
    for (int boat = 0; boat < 3; ++boat)
        Boat(svg, look, 160 + boat * 330 + random.Range(-40, 40), 800 + (boat % 2) * 120, 170 + boat * 20,
             Bright(boat * 3 + random.Below(3)), Bright(random.Below(8)));
    for (int bird = 0; bird < 4; ++bird)
        Bird(svg, random.Range(60, 980), random.Range(120, 300), 22, Rgb::Hex(0x3A3F5E));
}

/// Scenes with lights of their own; the others turn too dark.
bool LooksGoodAtNight(SceneKind kind)
{
    using enum SceneKind;
    return kind == Village || kind == Lighthouse || kind == Camp || kind == Castle || kind == Harbour || kind == Farm;
}

// Expects a week from 1 to 52. Each season gets exactly 13 weeks: winter is 49 to 52 with 1 to 9,
// spring 10 to 22, summer 23 to 35 and autumn 36 to 48. AllPictures relies on that length matching
// SceneKindCount. The tests run upwards, so each one needs only its upper limit.
Season SeasonOfWeek(int week)
{
    if (week <= 9 || week >= 49)
        return Season::Winter;
    if (week <= 22)
        return Season::Spring;
    if (week <= 35)
        return Season::Summer;
    return Season::Autumn;
}

}

std::vector<PictureSpec> AllPictures()
{
    using enum SceneKind;
    std::vector<PictureSpec> pictures = {
        {"jigsawImages/1.jpg", Village, Season::Winter, Daytime::Day, 101},
        {"jigsawImages/2.jpg", MountainLake, Season::Winter, Daytime::Sunset, 102},
        {"jigsawImages/3.jpg", Kites, Season::Spring, Daytime::Day, 103},
        {"jigsawImages/4.jpg", Windmill, Season::Spring, Daytime::Morning, 104},
        {"jigsawImages/5.jpg", Garden, Season::Spring, Daytime::Day, 105},
        {"jigsawImages/6.jpg", Lighthouse, Season::Summer, Daytime::Day, 106},
        {"jigsawImages/7.jpg", Island, Season::Summer, Daytime::Sunset, 107},
        {"jigsawImages/8.jpg", Reef, Season::Summer, Daytime::Day, 108},
        {"jigsawImages/9.jpg", Farm, Season::Autumn, Daytime::Day, 109},
        {"jigsawImages/10.jpg", Camp, Season::Autumn, Daytime::Night, 110},
        {"jigsawImages/11.jpg", Castle, Season::Autumn, Daytime::Sunset, 111},
        {"jigsawImages/12.jpg", Harbour, Season::Winter, Daytime::Night, 112},
    };
    for (int week = 1; week <= 52; ++week)
    {
        // The scenes repeat every 13 weeks in the order of the enum: weeks 1, 14, 27 and 40 are
        // all Village. Winter is split by the new year but still gets each scene once, with kinds
        // 0 to 8 in weeks 1 to 9 and kinds 9 to 12 in weeks 49 to 52. A new kind must also raise
        // SceneKindCount, and then a season is too short to show them all.
        const auto kind = static_cast<SceneKind>((week - 1) % SceneKindCount);
        const Season season = SeasonOfWeek(week);
        // The season adds an even number, so one scene moves between at most two of the four times
        // over the year, while neighbouring scenes in a season differ.
        auto time = static_cast<Daytime>((static_cast<int>(kind) + 2 * static_cast<int>(season)) % 4);
        if (time == Daytime::Night && !LooksGoodAtNight(kind))
            time = Daytime::Morning;
        // Seeds run from 1001 to 1052, clear of the 101 to 112 used above, so no two pictures
        // share one.
        pictures.push_back({"puzzle_sales_bg/" + std::to_string(week) + ".jpg", kind, season, time, 1000 + week});
    }
    return pictures;
}

std::string PaintScene(const PictureSpec& spec, int side)
{
    Svg svg(1024, 1024);
    const Look look = Look::Of(spec.season, spec.time);
    Random random(static_cast<std::uint64_t>(spec.seed));
    // The kinds are written in full here because names such as Village and Reef are also the scene
    // functions; a using enum in this function would hide those functions and break the calls.
    switch (spec.kind)
    {
    case SceneKind::Village:
        Village(svg, look, random);
        break;
    case SceneKind::Lighthouse:
        LighthouseScene(svg, look, random);
        break;
    case SceneKind::MountainLake:
        MountainLake(svg, look, random);
        break;
    case SceneKind::Balloons:
        BalloonScene(svg, look, random);
        break;
    case SceneKind::Windmill:
        WindmillScene(svg, look, random);
        break;
    case SceneKind::Garden:
        GardenScene(svg, look, random);
        break;
    case SceneKind::Island:
        Island(svg, look, random);
        break;
    case SceneKind::Reef:
        Reef(svg, look, random);
        break;
    case SceneKind::Camp:
        Camp(svg, look, random);
        break;
    case SceneKind::Farm:
        Farm(svg, look, random);
        break;
    case SceneKind::Kites:
        KiteScene(svg, look, random);
        break;
    case SceneKind::Castle:
        CastleScene(svg, look, random);
        break;
    case SceneKind::Harbour:
        Harbour(svg, look, random);
        break;
    }
    // Comes after the scene so that the flakes lie over it, and applies to every kind, the reef
    // included.
    if (look.Snowy())
        Snowflakes(svg, random, 60);
    std::string text = svg.Text();
    // Painted at 1024 and scaled to the side asked for.
    const std::string from = "width=\"1024\" height=\"1024\"";
    // The search must hit the root element, which it does because that opens the text; the reef's
    // background rectangle holds the same attributes further on. The string has to match what
    // Svg::Text writes, or the size is not replaced where it should be. With side 512 the viewBox
    // stays at 1024, so everything is shown at half size.
    text.replace(text.find(from), from.size(),
                 "width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) +
                     "\" viewBox=\"0 0 1024 1024\"");
    return text;
}

}
