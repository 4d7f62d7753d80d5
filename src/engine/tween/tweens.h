#pragma once

#include "engine/tween/tween.h"

#include <type_traits>
#include <vector>

namespace Tumbletile
{
class SceneObject;

enum class RotateMode
{
    /// Turns the short way. A relative tween turns by all that it is given.
    Shortest,
    /// Runs from the present angle, taken in 0..360, to the given one, however many turns that is.
    Beyond360,
};

struct Punch
{
    /// Swings a second. There are always at least two: out and back.
    int vibrato = 10;
    /// How far it swings to the other side, in 0..1.
    float elasticity = 1;
};

struct Shake
{
    /// Swings a second.
    int vibrato = 10;
    /// The degrees by which a swing may stray from straight back. With 0 it swings along the strength.
    float randomness = 90;
    bool fadeOut = true;
};
}

/// Makes tweens. Times are in seconds and angles in degrees. A tween ends with its target; for an empty target the
/// handle is empty. Those for widgets and sprites are in graphic_tweens.h.
namespace Tumbletile::Tweens
{

Tween ToValue(TweenTarget target, std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end,
              float duration);

/// Animates any number, vector or colour. The type is that of `end`.
template <Tweenable T>
Tween To(TweenTarget target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float duration)
{
    return ToValue(
        std::move(target), [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](TweenValue value) { set(value.As<T>()); }, TweenValue(end), duration);
}

/// Hands `set` the values from one to the other. The type is that of `from`.
template <Tweenable T>
Tween Value(TweenTarget target, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<std::function<void(T)>> set)
{
    return To<T>(std::move(target), [from] { return from; }, std::move(set), to, duration);
}

Tween DelayedCall(TweenTarget owner, float delay, std::function<void()> callback);

/// In world space.
Tween Move(Ref<SceneObject> target, Vector3 end, float duration);
Tween MoveX(Ref<SceneObject> target, float end, float duration);
Tween MoveY(Ref<SceneObject> target, float end, float duration);

Tween LocalMove(Ref<SceneObject> target, Vector3 end, float duration);
Tween LocalMoveX(Ref<SceneObject> target, float end, float duration);
Tween LocalMoveY(Ref<SceneObject> target, float end, float duration);

Tween Scale(Ref<SceneObject> target, Vector3 end, float duration);
Tween Scale(Ref<SceneObject> target, float end, float duration);
Tween ScaleY(Ref<SceneObject> target, float end, float duration);

/// To Euler angles; a single angle is about z.
Tween Rotate(Ref<SceneObject> target, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<SceneObject> target, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<SceneObject> target, float end, float duration, RotateMode mode = RotateMode::Shortest);

/// Hops to the end in arcs that rise `power` above the straight line. Linear unless an ease is set.
Tween Jump(Ref<SceneObject> target, Vector3 end, float power, int jumps, float duration);

/// Follows a Catmull-Rom curve from where it is through the points, at an even speed but for the ease.
Tween Path(Ref<SceneObject> target, std::vector<Vector3> points, float duration);

/// Swings out by the amount and settles where it began. Linear unless an ease is set.
Tween PunchScale(Ref<SceneObject> target, Vector3 amount, float duration, Punch punch = {});

/// Trembles by up to the strength on each axis and ends where it began. Local space; linear unless an ease is set.
Tween ShakePosition(Ref<SceneObject> target, Vector3 strength, float duration, Shake shake = {});

/// These find the tweens and sequences whose target or owner is the given object, but no part of a sequence. A scene
/// object and each of its components are different targets.
void Kill(TweenTarget target, bool complete = false);
void Complete(TweenTarget target);
bool IsTweening(TweenTarget target);

}
