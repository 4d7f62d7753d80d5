/*
 * Builds the flight of one crown piece from three waypoints: up to the middle, down to the end,
 * then a squash and back. With the default durations it takes 0.28 + 0.23 + 2 * 0.14 = 0.79
 * seconds.
 */
#include "scenes/play_button/crown_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Tumbletile
{

Sequence CrownAnimation::AnimateCrownSequence()
{
    const auto piece = Owner();
    const Vector3 scale = _flight.startTarget->LocalScale();
    // The pose is reset before the callback reveals the piece, so a repeated flight starts from
    // the first waypoint.
    piece->SetLocalRotation({});
    piece->SetPosition(_flight.startTarget->Position());
    piece->SetLocalScale(scale);

    const SceneObject& middle = *_flight.middleTarget;
    // The squash is relative to the starting scale: at scale 2 the default vector gives (2.1, 1.6,
    // 2).
    const SceneObject& end = *_flight.endTarget;
    const float rise = _flight.animateToMiddleTargetDuration;
    const float fall = _flight.animateToEndTargetDuration;
    const float squash = _flight.animateScaleDuration;
    return Sequence::Create(this)
        .InsertCallback(0, [piece] { piece->SetActive(true); })
        .Append(Tweens::Move(piece, middle.Position(), rise).SetEase(Ease::OutQuad))
        .Join(Tweens::LocalRotate(piece, middle.LocalEulerAngles(), rise).SetEase(Ease::InSine))
        .Append(Tweens::Move(piece, end.Position(), fall).SetEase(Ease::InOutQuad))
        .Join(Tweens::LocalRotate(piece, end.LocalEulerAngles(), fall).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(piece, _flight.scaleDownVector * scale.x, squash).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(piece, scale, squash).SetEase(Ease::InSine));
}

}
