#include "engine/math/scalar.h"

#include <algorithm>

namespace Tumbletile::Math
{
namespace
{

int Saturate(double whole)
{
    if (std::isnan(whole))
    {
        return 0;
    }
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

} // namespace

float Repeat(float value, float length)
{
    if (length <= 0)
    {
        return 0;
    }
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length)
{
    return length - Abs(Repeat(value, length * 2) - length);
}

bool Approximately(float a, float b)
{
    const float tolerance = std::max(1e-6f * std::max(Abs(a), Abs(b)), std::numeric_limits<float>::min());
    return Abs(b - a) < tolerance;
}

float Round(float value)
{
    return std::nearbyint(value);
}

int RoundToInt(float value)
{
    return Saturate(Round(value));
}

int FloorToInt(float value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(float value)
{
    return Saturate(std::ceil(value));
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    smoothTime = std::max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float maxOffset = maxSpeed * smoothTime;
    const float offset = Clamp(current - target, -maxOffset, maxOffset);
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;

    velocity = (velocity - stiffness * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;

    const bool overshoots = (target > current) == (next > target);
    if (overshoots)
    {
        velocity = 0;
        return target;
    }
    return next;
}

} // namespace Tumbletile::Math
