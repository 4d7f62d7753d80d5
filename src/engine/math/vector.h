/*
 * Defines the small value types for points, directions and grid cells, with the arithmetic that
 * the rest of the math code is written in. Operators and helpers take their operands by value and
 * return a new one; only the compound assignments change their left side. The plane and space
 * versions mirror each other, so a change of behaviour in one usually belongs in the other too.
 * Lengths, distances and angles need the functions of the C library and are therefore not
 * constexpr, while the plain arithmetic is.
 */
#pragma once

#include "engine/math/scalar.h"

namespace Tumbletile
{

/// A point, size or direction in the plane, y up.
struct Vector2
{
    float x = 0;
    float y = 0;

    static constexpr Vector2 Zero() { return {0, 0}; }

    static constexpr Vector2 One() { return {1, 1}; }

    static constexpr Vector2 Up() { return {0, 1}; }

    static constexpr Vector2 Down() { return {0, -1}; }

    static constexpr Vector2 Left() { return {-1, 0}; }

    static constexpr Vector2 Right() { return {1, 0}; }

    /// The unit vector at that angle, anticlockwise from the x axis.
    static Vector2 FromAngle(float degrees);

    // Enough for comparing lengths, and usable in constant expressions because it takes no root.
    constexpr float LengthSquared() const { return x * x + y * y; }

    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero when too short to have a direction.
    Vector2 Normalized() const;

    // Returns a changed copy; the vector itself stays as it was.
    constexpr Vector2 WithX(float value) const { return {value, y}; }

    constexpr Vector2 WithY(float value) const { return {x, value}; }

    /// Degrees anticlockwise from the x axis, in -180..180.
    float Angle() const;
    Vector2 Rotated(float degrees) const;

    // Compares exactly, component by component, so results of different calculations may differ by
    // a rounding error. Approximately allows for that.
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

/// A point, scale or direction in space: y up, z away from the viewer.
struct Vector3
{
    float x = 0;
    float y = 0;
    float z = 0;

    // The constructors below would suppress the default one, and with it the zeros given to the
    // fields.
    constexpr Vector3() = default;

    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}

    // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected and lands at z = 0.
    // The way back drops a component and has to be asked for with XY.
    constexpr Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }

    static constexpr Vector3 One() { return {1, 1, 1}; }

    static constexpr Vector3 Up() { return {0, 1, 0}; }

    static constexpr Vector3 Down() { return {0, -1, 0}; }

    static constexpr Vector3 Left() { return {-1, 0, 0}; }

    static constexpr Vector3 Right() { return {1, 0, 0}; }

    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr Vector2 XY() const { return {x, y}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }

    float Length() const { return std::sqrt(LengthSquared()); }

    /// Zero when too short to have a direction.
    Vector3 Normalized() const;

    constexpr Vector3 WithX(float value) const { return {value, y, z}; }

    constexpr Vector3 WithY(float value) const { return {x, value, z}; }

    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

/// A cell of a grid, or a size in pixels.
struct Vector2Int
{
    // Arithmetic on cells is plain int arithmetic, so a result outside the range of int is
    // undefined rather than wrapped.
    int x = 0;
    int y = 0;

    static constexpr Vector2Int Zero() { return {0, 0}; }

    static constexpr Vector2Int One() { return {1, 1}; }

    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    constexpr Vector2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr Vector2 operator-(Vector2 a, Vector2 b)
{
    return {a.x - b.x, a.y - b.y};
}

// Multiplies component by component, as for scaling a size: (2, 3) * (4, 5) is (8, 15). Dot gives
// the single number.
constexpr Vector2 operator*(Vector2 a, Vector2 b)
{
    return {a.x * b.x, a.y * b.y};
}

constexpr Vector2 operator-(Vector2 v)
{
    return {-v.x, -v.y};
}

constexpr Vector2 operator*(Vector2 v, float factor)
{
    return {v.x * factor, v.y * factor};
}

constexpr Vector2 operator*(float factor, Vector2 v)
{
    return v * factor;
}

// The divisor is not tested: zero gives infinities, or NaN where the component is zero as well.
constexpr Vector2 operator/(Vector2 v, float divisor)
{
    return {v.x / divisor, v.y / divisor};
}

// Each component has its own divisor, so one zero in b spoils only that component.
constexpr Vector2 operator/(Vector2 a, Vector2 b)
{
    return {a.x / b.x, a.y / b.y};
}

// Returns the left side itself, so that assignments can be chained.
constexpr Vector2& operator+=(Vector2& a, Vector2 b)
{
    return a = a + b;
}

constexpr Vector2& operator-=(Vector2& a, Vector2 b)
{
    return a = a - b;
}

constexpr Vector2& operator*=(Vector2& v, float amount)
{
    return v = v * amount;
}

constexpr Vector2& operator/=(Vector2& v, float amount)
{
    return v = v / amount;
}

// Positive when the two are less than a quarter turn apart, zero at right angles and negative
// beyond.
constexpr float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vector2 a, Vector2 b)
{
    return (a - b).Length();
}

// Carries on past the ends: from 0 to 10, a t of 1.5 gives 15.
constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}

// Stops at the ends, since t is first brought into 0..1.
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

// Picks each component on its own, so the result may be neither of the two: (1, 5) and (3, 2) give
// (1, 2). Together with Max this finds the corners of a box around two points.
constexpr Vector2 Min(Vector2 a, Vector2 b)
{
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}

constexpr Vector2 Max(Vector2 a, Vector2 b)
{
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}

/// Less than 0.00001 apart, whereas == is exact.
bool Approximately(Vector2 a, Vector2 b);

/// Positive when b lies anticlockwise from a.
constexpr float Cross(Vector2 a, Vector2 b)
{
    // Right with Up gives 1 * 1 - 0 * 0 = 1; swapping them gives -1.
    return a.x * b.y - a.y * b.x;
}

constexpr Vector3 operator+(Vector3 a, Vector3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 operator-(Vector3 a, Vector3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Component by component, like the plane version; it is neither Dot nor Cross.
constexpr Vector3 operator*(Vector3 a, Vector3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr Vector3 operator-(Vector3 v)
{
    return {-v.x, -v.y, -v.z};
}

constexpr Vector3 operator*(Vector3 v, float factor)
{
    return {v.x * factor, v.y * factor, v.z * factor};
}

constexpr Vector3 operator*(float factor, Vector3 v)
{
    return v * factor;
}

constexpr Vector3 operator/(Vector3 v, float divisor)
{
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

constexpr Vector3 operator/(Vector3 a, Vector3 b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

constexpr Vector3& operator+=(Vector3& a, Vector3 b)
{
    return a = a + b;
}

constexpr Vector3& operator-=(Vector3& a, Vector3 b)
{
    return a = a - b;
}

constexpr Vector3& operator*=(Vector3& v, float amount)
{
    return v = v * amount;
}

constexpr Vector3& operator/=(Vector3& v, float amount)
{
    return v = v / amount;
}

constexpr float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Takes a root; to compare distances, LengthSquared of the difference will do.
inline float Distance(Vector3 a, Vector3 b)
{
    return (a - b).Length();
}

constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * t;
}

constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

constexpr Vector3 Min(Vector3 a, Vector3 b)
{
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}

constexpr Vector3 Max(Vector3 a, Vector3 b)
{
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

// Lands exactly on the target once it is within reach, so the result can be compared with ==.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
// Shortens without turning; a vector already within the limit comes back untouched.
Vector3 ClampLength(Vector3 v, float maxLength);

/// Less than 0.00001 apart, whereas == is exact.
bool Approximately(Vector3 a, Vector3 b);

// At right angles to both, and zero when they are parallel. The order decides the sign: Right with
// Up gives (0, 0, 1), which is Forward, and Up with Right gives Back.
constexpr Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr Vector2Int operator-(Vector2Int a, Vector2Int b)
{
    return {a.x - b.x, a.y - b.y};
}

// Component by component, for instance to turn a cell into pixels: (3, 2) * (16, 16) is (48, 32).
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b)
{
    return {a.x * b.x, a.y * b.y};
}

constexpr Vector2Int operator-(Vector2Int v)
{
    return {-v.x, -v.y};
}

constexpr Vector2Int operator*(Vector2Int v, int factor)
{
    return {v.x * factor, v.y * factor};
}

constexpr Vector2Int operator*(int factor, Vector2Int v)
{
    return v * factor;
}

constexpr Vector2Int& operator+=(Vector2Int& a, Vector2Int b)
{
    return a = a + b;
}

constexpr Vector2Int& operator-=(Vector2Int& a, Vector2Int b)
{
    return a = a - b;
}

} // namespace Tumbletile
