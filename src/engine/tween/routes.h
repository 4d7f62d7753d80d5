#pragma once

#include "engine/tween/tweens.h"
#include "engine/tween/value_timeline.h"

/// The motions that are no straight line, for any property that is a vector.
namespace Tumbletile::Routes
{

ValueTimeline::Motion Jumping(Vector3 end, float power, int jumps, float duration);
ValueTimeline::Motion Following(std::vector<Vector3> points, float duration);
ValueTimeline::Motion Punching(Vector3 amount, float duration, Punch punch);
ValueTimeline::Motion Shaking(Vector3 strength, float duration, Shake shake);

}
