/*
 * Wraps, rounds and eases single numbers; the int conversions round as floats first and leave the
 * range to TruncateToInt.
 */
#include "engine/math/scalar.h"

#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile::Math
{

float Repeat(float value, float length)
{
    if (length <= 0)
    {
        return 0;
    }
    // Floor makes negatives wrap upwards: -30 in 360 is -30 + 360 = 330. The clamp catches
    // rounding errors at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float Round(float value)
{
    return std::nearbyint(value);
}

int RoundToInt(float value)
{
    return TruncateToInt(Round(value));
}

int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

// The velocity carries the motion between steps, so the caller keeps it and passes it back
// unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    smoothTime = std::max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float maxOffset = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the step then aims at current - offset, which may be
    // nearer than the target.
    const float offset = Clamp(current - target, -maxOffset, maxOffset);
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;

    velocity = (velocity - stiffness * drift) * decay;
    const float next = current - offset + (offset + drift) * decay;

    const bool overshoots = (target > current) == (next > target);
    // Past the target, the step ends exactly there and at rest.
    if (overshoots)
    {
        velocity = 0;
        return target;
    }
    return next;
}

} // namespace Tumbletile::Math
