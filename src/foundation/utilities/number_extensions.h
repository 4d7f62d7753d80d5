#pragma once

#include "runtime/rounding.h"

namespace Tumbletile
{

/// Maps one range onto another, without clamping.
constexpr float Remap(float value, float inMin, float inMax, float outMin, float outMax)
{
    return (value - inMin) / (inMax - inMin) * (outMax - outMin) + outMin;
}

/// Halves go away from zero. A factor of 0 gives 0.
inline int ToNearestMultiple(int value, int factor)
{
    if (factor == 0)
        return 0;
    return TruncateToInt(factor * RoundHalfAwayFromZero(static_cast<double>(value) / factor));
}

}
