#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace Tumbletile
{

/// Rounds to this many decimals; halves go to the even neighbour.
double RoundHalfToEven(double value, int decimals = 0);
double RoundHalfAwayFromZero(double value, int decimals = 0);

/// These drop the fraction like a cast, but are defined for every value: they saturate, and NaN gives 0.
int TruncateToInt(double value);
std::int64_t TruncateToInt64(double value);

/// The sum, held to what the type can hold: for counts that come from storage, where an overflow would be undefined.
template <std::integral T>
T AddSaturated(T value, T amount)
{
    T sum{};
    if (!__builtin_add_overflow(value, amount, &sum))
        return sum;
    return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// The product, held to what the type can hold.
template <std::integral T>
T MultiplySaturated(T value, T factor)
{
    T product{};
    if (!__builtin_mul_overflow(value, factor, &product))
        return product;
    return (value < 0) != (factor < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}
