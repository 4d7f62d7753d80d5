/*
 * Binds the position, scale and angles of a scene object into properties for tweens and clips.
 * Positions and scale are bound as they are, but both angle properties pass through a filter on
 * what their getter reads. Writing an angle is not filtered.
 */
#include "engine/tween/properties.h"

#include "engine/scene/scene_object.h"

namespace Tumbletile::Properties
{
namespace
{

/// A hair below no turn reads as 360 degrees, which would add a whole turn to a tween that counts them.
AnimatedProperty WithoutFullTurns(AnimatedProperty angles)
{
    // The old getter moves into the new one, which calls it on each read.
    angles.get = [get = std::move(angles.get)] {
        // From 359.995 to 90 a tween would turn back by almost 270 degrees; read as 0, it turns
        // forward by 90. An angle of 359.5 stays.
        const auto snap = [](float degrees) { return degrees > 359.99f ? 0 : degrees; };
        const TweenValue value = get();
        return TweenValue(snap(value.x), snap(value.y), snap(value.z));
    };
    return angles;
}

}

AnimatedProperty Position(const Ref<SceneObject>& target)
{
    return AnimatedProperty::Of(target, &SceneObject::Position, &SceneObject::SetPosition);
}

AnimatedProperty LocalPosition(const Ref<SceneObject>& target)
{
    return AnimatedProperty::Of(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

AnimatedProperty LocalScale(const Ref<SceneObject>& target)
{
    return AnimatedProperty::Of(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

AnimatedProperty EulerAngles(const Ref<SceneObject>& target)
{
    return WithoutFullTurns(AnimatedProperty::Of(target, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles));
}

AnimatedProperty LocalEulerAngles(const Ref<SceneObject>& target)
{
    return WithoutFullTurns(
        AnimatedProperty::Of(target, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles));
}

}
