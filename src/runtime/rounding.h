#pragma once

#include <cstdint>

namespace Tumbletile
{

/// Rounds to this many decimals; halves go to the even neighbour.
double RoundHalfToEven(double value, int decimals = 0);
double RoundHalfAwayFromZero(double value, int decimals = 0);

/// These drop the fraction like a cast, but are defined for every value: they saturate, and NaN gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);

}
