/*
 * Interpolates between keys with cubic Hermite pieces. The constructor sorts the keys and fills in
 * the slopes that were left out, so that evaluation can search by halves and read both slopes
 * unchecked. A curve without keys skips all that and stays the identity.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace Tumbletile
{
namespace
{

float SlopeBetween(const Curve::Key& from, const Curve::Key& to)
{
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the slopes on both sides is never steep enough to overshoot.
float SmoothSlope(const std::vector<Curve::Key>& keys, std::size_t index)
{
    if (index == 0 || index + 1 == keys.size())
        return 0;
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes 1 and 3 give 1.5; opposite signs mark a peak or a dip, which stays level.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}

Curve::Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys))
{
    // Keys at the same time keep their given order, which makes a jump where the last of them
    // counts.
    std::ranges::stable_sort(_keys, {}, &Key::time);
    for (std::size_t index = 0; index < _keys.size(); ++index)
    {
        const float smooth = SmoothSlope(_keys, index);
        _keys[index].inSlope = _keys[index].inSlope.value_or(smooth);
        _keys[index].outSlope = _keys[index].outSlope.value_or(smooth);
    }
}

Curve Curve::Constant(float value)
{
    return {Key{0, value}};
}

Curve Curve::Linear(float from, float to)
{
    const float slope = to - from;
    return {{0, from, slope, slope}, {1, to, slope, slope}};
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return time;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end())
        return last.value;

    // Above zero even with doubled times, because the search puts `next` strictly after `time` and
    // `last` not after it.
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    const float bend = span * t * rest * (*last.outSlope * rest - *next->inSlope * t);
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) + bend;
}

}
