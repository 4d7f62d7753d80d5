#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

#include <array>

namespace Tumbletile
{
namespace
{

/// The "in" form of a family of eases. The other two are mirror images of it.
using InEase = float (*)(float t, float overshoot);

float Sine(float t, float)
{
    return 1 - std::cos(t * Math::Pi / 2);
}

template <int Exponent>
float Power(float t, float)
{
    return std::pow(t, static_cast<float>(Exponent));
}

float Expo(float t, float)
{
    return std::exp2(10 * (t - 1));
}

float Circ(float t, float)
{
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t, float)
{
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / Period);
}

float Back(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Four parabolas, each half as wide as the next.
float Bounce(float t, float)
{
    const float time = (1 - t) * 2.75f;
    const auto arc = [time](float middle, float halfWidth) {
        return halfWidth * halfWidth - (time - middle) * (time - middle);
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 0.5f);
    return time < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// In the order of `Ease`, which lists each family as in, out and in-out.
constexpr std::array<InEase, 10> Families = {Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                             Expo, Circ,     Elastic,  Back,     Bounce};

}

float Eased(Ease ease, float t, float overshoot)
{
    t = Math::Clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1)
        return t;

    const auto index = static_cast<std::size_t>(ease) - static_cast<std::size_t>(Ease::InSine);
    const InEase in = Families.at(index / 3);
    if (index % 3 == 0)
        return in(t, overshoot);
    if (index % 3 == 1)
        return 1 - in(1 - t, overshoot);

    // Each half covers half of the way, so it must swing out further to overshoot by as much.
    overshoot *= 1.525f;
    return t < 0.5f ? in(2 * t, overshoot) / 2 : 1 - in(2 - 2 * t, overshoot) / 2;
}

float Easing::Evaluate(float t) const
{
    if (const auto* curve = std::get_if<Curve>(&_shape))
        return curve->Evaluate(t);
    return Eased(std::get<Ease>(_shape), t, _overshoot);
}

}
