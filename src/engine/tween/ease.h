#pragma once

#include "engine/tween/curve.h"

#include <variant>

namespace Tumbletile
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// How far a back ease swings out unless told otherwise: by a tenth of the way.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The share of the way that is done after the share `t` of the time, which is clamped to 0..1.
float Eased(Ease ease, float t, float overshoot = DefaultOvershoot);

/// A standard ease or a keyed curve over the times 0..1. Both convert to it.
class Easing
{
public:
    Easing(Ease ease = Ease::OutQuad, float overshoot = DefaultOvershoot) : _shape(ease), _overshoot(overshoot) {}
    Easing(Curve curve) : _shape(std::move(curve)) {}

    float Evaluate(float t) const;

private:
    std::variant<Ease, Curve> _shape;
    float _overshoot = DefaultOvershoot;
};

}
