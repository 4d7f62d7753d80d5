/*
 * Models a half-open range with optional bounds, and tests overlap by looking for a bound of one
 * range inside the other.
 */
#pragma once

#include "runtime/exception.h"
#include "runtime/format.h"

namespace Tumbletile::Tarvella::Core
{

/// From `start` up to but not including `end`. A missing bound is infinity.
template <class T>
struct Interval
{
    std::optional<T> start = {};
    std::optional<T> end = {};

    bool IsInRange(const T& item) const { return !(start && item < *start) && (!end || item < *end); }

    /// The end is included.
    T Clamp(T value) const
    {
        value = std::max(value, start.value_or(value));
        // With an end of 5, 9 becomes 5, although `IsInRange(5)` is false.
        return std::min(value, end.value_or(value));
    }

    /// Touching counts.
    bool Overlaps(const Interval& other) const
    {
        // Without any bounds `HasBoundIn` has nothing to test, so this case is answered
        // separately.
        const bool areBothUnbounded = !start && !end && !other.start && !other.end;
        return areBothUnbounded || HasBoundIn(other) || other.HasBoundIn(*this);
    }

    static Interval Merge(const Interval& first, const Interval& second)
    {
        if (!first.Overlaps(second))
            throw ArgumentException("Interval ranges do not overlap.");
        // An empty optional compares below every value, which suits a missing start but not a
        // missing end, hence the check. [1, 3) and [3, 5) give [1, 5).
        return {std::min(first.start, second.start),
                first.end && second.end ? std::max(first.end, second.end) : std::nullopt};
    }

    std::string ToString() const
    {
        return Format("[{0}, {1}]", start ? ToText(start) : "-Inf", end ? ToText(end) : "+Inf");
    }

private:
    bool HasBoundIn(const Interval& other) const
    {
        return (start && other.IsInRange(*start)) || (end && other.IsInRange(*end));
    }
};

}
