#pragma once

#include <cmath>
#include <limits>

/// Single-precision helpers. Angles are in degrees.
namespace Tumbletile::Math
{

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Abs(float value)
{
    return value < 0 ? -value : value;
}

/// Zero counts as positive.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

/// Unlike std::clamp, this is defined when low exceeds high: the lower bound is tested first.
constexpr float Clamp(float value, float low, float high)
{
    if (value < low)
    {
        return low;
    }
    return value > high ? high : value;
}

constexpr int ClampInt(int value, int low, int high)
{
    if (value < low)
    {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t)
{
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

constexpr float MoveTowards(float current, float target, float maxDelta)
{
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// Wraps the value into 0..length.
float Repeat(float value, float length);

/// Halves go to the even neighbour.
float Round(float value);

/// Halves go to the even neighbour. All three saturate at the ends of int and turn NaN into 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that reaches the target in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

} // namespace Tumbletile::Math
