/*
 * Takes typed values in through the constructors, does the arithmetic channel by channel and gives
 * them back through As. Vectors leave the channels they lack at zero. Nothing records which type a
 * value came from, so the caller of As decides how many channels count.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <concepts>

namespace Tumbletile
{

// Only these exact types match: in Tweens::To an end of 1 animates whole numbers, while 1.0 is a
// double and does not compile.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                    std::same_as<T, Vector3> || std::same_as<T, Color>;

/// A number, vector or colour as four channels, so that one piece of code animates them all. A number fills every
/// channel, which makes it a uniform scale where a vector is wanted.
struct TweenValue
{
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr TweenValue() = default;
    constexpr TweenValue(float x, float y, float z = 0, float w = 0) : x(x), y(y), z(z), w(w) {}
    constexpr TweenValue(float number) : TweenValue(number, number, number, number) {}
    constexpr TweenValue(Vector2 vector) : TweenValue(vector.x, vector.y) {}
    constexpr TweenValue(Vector3 vector) : TweenValue(vector.x, vector.y, vector.z) {}
    constexpr TweenValue(Color color) : TweenValue(color.r, color.g, color.b, color.a) {}

    // Whole numbers are rounded only here, so a blend from 0 to 3 at 0.6 holds 1.8 and gives 2.
    template <Tweenable T>
    T As() const
    {
        if constexpr (std::same_as<T, Color>)
            return {x, y, z, w};
        else if constexpr (std::same_as<T, Vector3>)
            return {x, y, z};
        else if constexpr (std::same_as<T, Vector2>)
            return {x, y};
        else if constexpr (std::same_as<T, int>)
            return Math::RoundToInt(x);
        else
            return x;
    }

    friend constexpr bool operator==(const TweenValue&, const TweenValue&) = default;

    friend constexpr TweenValue operator+(TweenValue a, TweenValue b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }

    friend constexpr TweenValue operator*(TweenValue value, float factor)
    {
        return {value.x * factor, value.y * factor, value.z * factor, value.w * factor};
    }

    friend constexpr TweenValue operator-(TweenValue a, TweenValue b) { return a + b * -1; }

    /// Unclamped, and exactly `to` at 1.
    friend constexpr TweenValue Blend(TweenValue from, TweenValue to, float t)
    {
        // Rounding could otherwise miss the end: from 1e8 to 1, the float sum comes to 0.
        return t == 1 ? to : from + (to - from) * t;
    }
};

}
