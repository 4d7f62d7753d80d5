/*
 * Checks rotations, matrices, rounding and colours by round trips and by values at the edges of
 * their ranges.
 */
#include "engine/math/color.h"
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

namespace Tumbletile
{

TEST(Quaternion, EulerAnglesGiveTheSameRotationBack)
{
    EXPECT_TRUE(Approximately(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up()));
    EXPECT_NEAR(Quaternion::Euler(0, 0, -30).EulerAngles().z, 330, 1e-3);
    // One rotation has many sets of angles, as -30 and 330 above, so the rotations are compared
    // and not the angles.
    for (const Vector3 angles : {Vector3(10, 20, 30), Vector3(0, 180, 45), Vector3(90, 30, 10), Vector3(-120, 5, 200)})
    {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_LT(AngleBetween(rotation, Quaternion::Euler(rotation.EulerAngles())), 0.2f);
    }
    // From 350 to 30 the short way is 40 degrees through 0, and half of it ends at 10; the mean of
    // the two numbers would be 190.
    const Quaternion halfway = Slerp(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 30), 0.5f);
    EXPECT_NEAR(halfway.EulerAngles().z, 10, 1e-2);
}

TEST(Matrix, TheInverseUndoesATransformAndSurvivesAFlatOne)
{
    const Vector3 point(3, -2, 0);
    // A z scale of 0 loses z for good. The point still comes back because its own z is 0.
    for (const Vector3 scale : {Vector3(2, -3, 1), Vector3(2, 3, 0)})
    {
        const Matrix matrix = Matrix::Compose({5, 6, 7}, Quaternion::Euler(0, 0, 30), scale);
        EXPECT_LT(Distance(matrix.Inverse().TransformPoint(matrix.TransformPoint(point)), point), 1e-4);
    }
    EXPECT_EQ(Matrix::Scale({}).Inverse().TransformPoint(point), Vector3::Zero());
}

TEST(Math, RoundsHalvesToEvenAndSaturates)
{
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(-3.5f), -4);
    EXPECT_EQ(Math::FloorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::CeilToInt(std::nanf("")), 0);
    // -340 is the same direction as 20, which lies 30 degrees past 350.
    EXPECT_EQ(Math::DeltaAngle(350, -340), 30);
}

TEST(Color, ParsesItsTextFormsAndRefusesOthers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"#f80", "#FF8800FF"}, {"#F808", "#FF880088"}, {"#12abEF", "#12ABEFFF"}, {"RED", "#FF0000FF"}};
    for (const auto& [text, hex] : cases)
        EXPECT_EQ(Color::Parse(text).value().ToHex(), hex);
    // "#12g" and "#-12" have the length of a short form, so only their characters can give them
    // away.
    for (const char* text : {"", "#", "#12345", "#12g", "#-12"})
        EXPECT_FALSE(Color::Parse(text)) << text;
    EXPECT_EQ(Color::FromHsv(Color::Hex(0x3A7BD5).ToHsv()).ToHexRgb(), "#3A7BD5");
}

}
