#pragma once

#include "engine/math/vector.h"

namespace Tumbletile
{

/// A rotation, of unit length. A positive angle about z turns anticlockwise on the screen.
struct Quaternion
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {}; }

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// The angles that Euler takes, each in 0..360.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

/// The rotation b followed by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b)
{
    return {
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
        a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

constexpr Vector3 operator*(Quaternion rotation, Vector3 v)
{
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twice = Cross(axis, v) * 2;
    return v + twice * rotation.w + Cross(axis, twice);
}

/// The size of the smallest turn between the two, in degrees.
float AngleBetween(Quaternion a, Quaternion b);

/// Turns the short way, at an even speed.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

} // namespace Tumbletile
