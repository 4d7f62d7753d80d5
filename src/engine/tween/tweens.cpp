/*
 * Builds tweens by pairing a property, which knows how to read and write a value, with a motion
 * that says where it goes and for how long. Nearly all of them end in ValueTimeline::Start, which
 * registers the timeline with the runner and returns its handle. Motions along a straight line are
 * written out here, and the others come from Routes. Kill, Complete and IsTweening keep no records
 * of their own but ask the runner for the timelines of a target.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/properties.h"
#include "engine/tween/routes.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_timeline.h"

#include <algorithm>

namespace Tumbletile::Tweens
{
namespace
{

// Beyond360 leaves the flag off, so the angles are blended as plain numbers: from 350 to 10 it
// turns back through 340 degrees, where Shortest goes on by 20.
Tween Turn(AnimatedProperty angles, Vector3 end, float duration, RotateMode mode)
{
    return ValueTimeline::Start(std::move(angles),
                                {.end = end, .duration = duration, .shortestTurn = mode == RotateMode::Shortest});
}

}

Tween ToValue(TweenTarget target, std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end,
              float duration)
{
    // The target is only what the tween belongs to; the value itself is reached through `get` and
    // `set` alone.
    return ValueTimeline::Start({std::move(target), std::move(get), std::move(set)},
                                {.end = end, .duration = duration});
}

Tween DelayedCall(TweenTarget owner, float delay, std::function<void()> callback)
{
    // The sequence holds nothing but the interval, and the callback hangs on its completion.
    // Having an owner, it is also found by Kill, Complete and IsTweening.
    return Sequence::Create(std::move(owner)).AppendInterval(delay).OnComplete(std::move(callback));
}

Tween Move(Ref<SceneObject> target, Vector3 end, float duration)
{
    return ValueTimeline::Start(Properties::Position(target), {.end = end, .duration = duration});
}

Tween MoveX(Ref<SceneObject> target, float end, float duration)
{
    // The end converts to a value with the number in every channel, and the property is narrowed
    // to x.
    return ValueTimeline::Start(Properties::Position(target).Channel(&TweenValue::x),
                                {.end = end, .duration = duration});
}

Tween MoveY(Ref<SceneObject> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::Position(target).Channel(&TweenValue::y),
                                {.end = end, .duration = duration});
}

Tween LocalMove(Ref<SceneObject> target, Vector3 end, float duration)
{
    return ValueTimeline::Start(Properties::LocalPosition(target), {.end = end, .duration = duration});
}

Tween LocalMoveX(Ref<SceneObject> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::LocalPosition(target).Channel(&TweenValue::x),
                                {.end = end, .duration = duration});
}

Tween LocalMoveY(Ref<SceneObject> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::LocalPosition(target).Channel(&TweenValue::y),
                                {.end = end, .duration = duration});
}

Tween Scale(Ref<SceneObject> target, Vector3 end, float duration)
{
    return ValueTimeline::Start(Properties::LocalScale(target), {.end = end, .duration = duration});
}

Tween Scale(Ref<SceneObject> target, float end, float duration)
{
    // The same factor goes to all three axes: 1.5 becomes (1.5, 1.5, 1.5).
    return Scale(std::move(target), Vector3::One() * end, duration);
}

Tween ScaleY(Ref<SceneObject> target, float end, float duration)
{
    return ValueTimeline::Start(Properties::LocalScale(target).Channel(&TweenValue::y),
                                {.end = end, .duration = duration});
}

Tween Rotate(Ref<SceneObject> target, Vector3 end, float duration, RotateMode mode)
{
    return Turn(Properties::EulerAngles(target), end, duration, mode);
}

Tween LocalRotate(Ref<SceneObject> target, Vector3 end, float duration, RotateMode mode)
{
    return Turn(Properties::LocalEulerAngles(target), end, duration, mode);
}

Tween LocalRotate(Ref<SceneObject> target, float end, float duration, RotateMode mode)
{
    // The end is a full set of angles, so unless the tween is made relative, x and y turn to 0 as
    // well: an object tilted by 30 about x ends level.
    return LocalRotate(std::move(target), Vector3(0, 0, end), duration, mode);
}

Tween Jump(Ref<SceneObject> target, Vector3 end, float power, int jumps, float duration)
{
    // The route comes with its whole motion, so the duration goes to Routes rather than being set
    // here.
    return ValueTimeline::Start(Properties::Position(target), Routes::Jumping(end, power, jumps, duration));
}

Tween Path(Ref<SceneObject> target, std::vector<Vector3> points, float duration)
{
    return ValueTimeline::Start(Properties::Position(target), Routes::Following(std::move(points), duration));
}

Tween PunchScale(Ref<SceneObject> target, Vector3 amount, float duration, Punch punch)
{
    return ValueTimeline::Start(Properties::LocalScale(target), Routes::Punching(amount, duration, punch));
}

Tween ShakePosition(Ref<SceneObject> target, Vector3 strength, float duration, Shake shake)
{
    // Writes the local position, so the object goes on following a parent that moves during the
    // shake.
    return ValueTimeline::Start(Properties::LocalPosition(target), Routes::Shaking(strength, duration, shake));
}

void Kill(TweenTarget target, bool complete)
{
    // Loops over the list that Of returned, not the runner's own, so callbacks that start tweens
    // meanwhile do not disturb it. What they start is not killed by this call.
    for (auto& timeline : TweenRunner::Get().Of(target))
        Tween(std::move(timeline)).Kill(complete);
}

void Complete(TweenTarget target)
{
    for (auto& timeline : TweenRunner::Get().Of(target))
        Tween(std::move(timeline)).Complete();
}

bool IsTweening(TweenTarget target)
{
    // Being found is not enough: at least one of the active timelines must also be playing.
    return std::ranges::any_of(TweenRunner::Get().Of(target),
                               [](const auto& timeline) { return Tween(timeline).IsPlaying(); });
}

}
