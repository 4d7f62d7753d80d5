/*
 * Holds the vector functions that need a root, trigonometry or the shared threshold; the plane
 * versions of Normalized and Approximately go through the space versions with z at 0, so both
 * follow one rule.
 */
#include "engine/math/vector.h"

namespace Tumbletile
{
namespace
{

constexpr float Tiny = 1e-5f;

} // namespace

Vector2 Vector2::FromAngle(float degrees)
{
    return {std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad)};
}

Vector2 Vector2::Normalized() const
{
    return Vector3(*this).Normalized().XY();
}

float Vector2::Angle() const
{
    return std::atan2(y, x) * Math::Rad2Deg;
}

Vector2 Vector2::Rotated(float degrees) const
{
    const Vector2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Vector3 Vector3::Normalized() const
{
    const float length = Length();
    // The threshold also keeps a zero vector from being divided by zero.
    return length > Tiny ? *this / length : Zero();
}

bool Approximately(Vector2 a, Vector2 b)
{
    return Approximately(Vector3(a), Vector3(b));
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const float distance = Distance(current, target);
    // The test for zero matters when maxDistance is negative, since the division below would
    // otherwise be by zero.
    if (distance == 0 || distance <= maxDistance)
    {
        return target;
    }
    return current + (target - current) * (maxDistance / distance);
}

Vector3 ClampLength(Vector3 v, float maxLength)
{
    return v.Length() > maxLength ? v.Normalized() * maxLength : v;
}

bool Approximately(Vector3 a, Vector3 b)
{
    // Comparing squares spares the root.
    return (a - b).LengthSquared() < Tiny * Tiny;
}

} // namespace Tumbletile
