/*
 * Builds rotations from angles in degrees, reads the angles back and blends one rotation into
 * another. Euler and EulerAngles share one order of axes, so a change to the order in one has to
 * be made in the other. Results that pass through Normalized have unit length, which Inverse and
 * the product with a vector rely on.
 */
#include "engine/math/quaternion.h"

namespace Tumbletile
{
namespace
{

float Dot(Quaternion a, Quaternion b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// The callers pass results of asin and atan2, which lie within half a turn of zero, so adding one
// turn is enough: -90 becomes 270.
float ToPositiveDegrees(float radians)
{
    const float degrees = radians * Math::Rad2Deg;
    // A rounding error just below zero must not read as a full turn.
    if (Math::Abs(degrees) < 1e-4f)
    {
        return 0;
    }
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees)
{
    const Quaternion roll = AngleAxis(degrees.z, Vector3::Forward());
    if (degrees.x == 0 && degrees.y == 0)
    {
        return roll;
    }
    // The right factor acts first, so this reads backwards: roll, then x, then y.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) * roll;
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    return Euler(Vector3{x, y, z});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    // A quaternion holds half the angle: 90 degrees about z has z and w both near 0.7071.
    const Vector2 half = Vector2::FromAngle(degrees / 2);
    const Vector3 scaled = axis.Normalized() * half.y;
    // A zero axis leaves only w, which normalizes to a rotation that turns nothing.
    return Quaternion{scaled.x, scaled.y, scaled.z, half.x}.Normalized();
}

Vector3 Quaternion::EulerAngles() const
{
    const float sinPitch = 2 * (w * x - y * z);
    // This branch also keeps asin from a value that rounding has pushed past 1, which would give
    // NaN.
    if (Math::Abs(sinPitch) > 0.999999f)
    {
        // Looking straight up or down, yaw and roll share an axis: all of the turn is given to yaw.
        const float yaw = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
        return {sinPitch > 0 ? 90.0f : 270.0f, ToPositiveDegrees(yaw), 0};
    }
    return {
        ToPositiveDegrees(std::asin(sinPitch)),
        ToPositiveDegrees(std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))),
        ToPositiveDegrees(std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z))),
    };
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    // Too short to divide by, so it becomes no turn at all.
    if (length < 1e-6f)
    {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

float AngleBetween(Quaternion a, Quaternion b)
{
    const Quaternion turn = a.Inverse() * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped and the
    // result stays within 0..180.
    return 2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), Math::Abs(turn.w)) * Math::Rad2Deg;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    const float cosine = Dot(from, to);
    float fromWeight = 1 - t;
    float toWeight = t;
    // Nearly equal rotations keep the linear weights, because both sines would shrink towards
    // zero. The usual division by the sine of the angle is left to Normalized.
    if (Math::Abs(cosine) < 0.9995f)
    {
        const float angle = std::acos(Math::Abs(cosine));
        fromWeight = std::sin(fromWeight * angle);
        toWeight = std::sin(toWeight * angle);
    }
    // A negative cosine means the long way round; negating one side gives the same rotation by the
    // short way.
    toWeight *= Math::Sign(cosine);

    const Quaternion blend{
        from.x * fromWeight + to.x * toWeight,
        from.y * fromWeight + to.y * toWeight,
        from.z * fromWeight + to.z * toWeight,
        from.w * fromWeight + to.w * toWeight,
    };
    return blend.Normalized();
}

} // namespace Tumbletile
