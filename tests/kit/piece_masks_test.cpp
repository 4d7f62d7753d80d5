#include "kit/piece_masks.h"

#include <gtest/gtest.h>

namespace Tumbletile
{
namespace
{

using Kit::PieceEdge;

float AlphaAt(const Bitmap& bitmap, Vector2 point)
{
    return bitmap.At(static_cast<int>(point.x), static_cast<int>(point.y)).a;
}

TEST(PieceMasks, AKnobFillsItsNeighboursHoleAndTheOutlineRunsInside)
{
    // Two pieces side by side in a 2 x 1 atlas: the first with a knob on its right, the second with a hole on its left.
    const Kit::PieceMaskCell cells[] = {
        {0, 0, {.right = PieceEdge::Knob}},
        {1, 0, {.left = PieceEdge::Hole}},
    };
    const Kit::PieceMaskAtlasLayout layout = {.columns = 2, .rows = 1, .margin = 0.25f, .cellPixels = 200};
    const Bitmap atlas = Kit::PieceMaskAtlas(layout, cells).Rasterize({400, 200});

    // The squares run from 50 to 150 in each cell; the shared side is x = 150 in the first, 250 in the second.
    const float across[] = {2, 8, 14, 20};
    for (const float depth : across)
    {
        EXPECT_EQ(AlphaAt(atlas, {150 + depth, 100}), 1) << depth;
        EXPECT_EQ(AlphaAt(atlas, {250 + depth, 100}), 0) << depth;
    }
    for (const float along : {60.0f, 80.0f, 120.0f, 140.0f})
    {
        EXPECT_EQ(AlphaAt(atlas, {154, along}), 0) << along;
        EXPECT_EQ(AlphaAt(atlas, {254, along}), 1) << along;
    }
    EXPECT_EQ(AlphaAt(atlas, {50, 100}), 1);
    EXPECT_EQ(AlphaAt(atlas, {46, 100}), 0);

    const Color edge = atlas.At(52, 100);
    const Color middle = atlas.At(100, 100);
    EXPECT_GT(edge.r, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
    EXPECT_EQ(middle.a, 1);
}

TEST(PieceMasks, RefusesAShapeOutsideItsAtlas)
{
    const Kit::PieceMaskCell cells[] = {{2, 0, {}}};
    EXPECT_ANY_THROW(Kit::PieceMaskAtlas({.columns = 2, .rows = 2}, cells));
    EXPECT_ANY_THROW(Kit::PieceMaskAtlas({.columns = 2, .rows = 2, .margin = 0.5f}, {}));
}

}
}
