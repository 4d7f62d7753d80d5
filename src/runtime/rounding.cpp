/*
 * Rounds doubles to decimals by scaling, and turns them into integers that stop at the type's
 * limits.
 */
#include "runtime/rounding.h"

#include <cmath>
#include <limits>

namespace Tumbletile
{

namespace
{

template <class Round>
double RoundScaled(double value, int decimals, Round round)
{
    const double scale = std::pow(10.0, decimals);
    // From 2^53, about 9e15, a double has no fraction, so larger values, infinities and NaN come
    // back as they are.
    return std::abs(value) < 1e16 ? round(value * scale) / scale : value;
}

template <class T>
T Saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value))
    {
        return 0;
    }
    // The largest int64 becomes 2^63 as a double, which is already out of range, so equality must
    // saturate too.
    if (value >= static_cast<double>(Limits::max()))
    {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(value);
}

}

double RoundHalfToEven(double value, int decimals)
{
    return RoundScaled(value, decimals, [](double scaled) { return std::nearbyint(scaled); });
}

double RoundHalfAwayFromZero(double value, int decimals)
{
    return RoundScaled(value, decimals, [](double scaled) { return std::round(scaled); });
}

int TruncateToInt(double value)
{
    return Saturate<int>(value);
}

std::int64_t TruncateToInt64(double value)
{
    return Saturate<std::int64_t>(value);
}

}
