#pragma once

#include "engine/tween/ease.h"

namespace Tumbletile
{

/// How long one leg of an animation takes, and how it is eased.
struct AnimationTimingProperties
{
    float duration;
    Easing ease;
};

}
