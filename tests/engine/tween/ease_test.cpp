/*
 * Compares the easing functions with known values and checks that a keyed curve stays within its
 * keys.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

TEST(Ease, MatchesTheStandardShapes)
{
    struct Case
    {
        Ease ease;
        float time;
        float expected;
    };
    // Values follow from the formulas: OutCirc at 0.4 is the root of 1 - 0.6 * 0.6, which is 0.8.
    const Case cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},    {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutExpo, 0.1f, 0.5f},
        {Ease::OutCirc, 0.4f, 0.8f},      {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InOutBounce, 1, 1},          {Ease::InExpo, 0, 0},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(Eased(test.ease, test.time), test.expected, 1e-3) << static_cast<int>(test.ease);
}

TEST(Curve, PassesItsKeysWithoutOvershootingAndHoldsItsEnds)
{
    // The keys are given out of order and must be sorted by time: before 0 the curve holds 0,
    // after 1 it holds 1, and its peak is the key of 1.2.
    const Curve curve{{1, 1}, {0, 0}, {0.1f, 0.9f}, {0.5f, 1.2f}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_EQ(curve.Evaluate(2), 1);
    for (float time = 0; time < 1; time += 0.01f)
        EXPECT_LE(curve.Evaluate(time), 1.2f);
    EXPECT_NEAR(Curve::Linear(2, 4).Evaluate(0.25f), 2.5f, 1e-6);
}

}
