/*
 * Plays one sequence that pops the object up at its origin, carries it to its destination and
 * squashes it on landing.
 */
#include "level_hud/popups/jump_animation.h"

#include "engine/tween/tweens.h"

namespace Tumbletile
{

void JumpAnimation::Animate()
{
    const auto object = Owner();
    // Read once, so a destination that moves during the jump is not followed.
    const Vector3 end = _settings.destination->Position();
    const auto [swell, settle] = _settings.appearanceScaleDurations;
    const auto [squash, recover] = _settings.squashScaleDurations;
    const float jump = _settings.jumpDuration;

    object->SetPosition(_settings.origin->Position());
    object->SetLocalScale(0);
    // With the default times the jump runs from 0.3 to 0.9. The shrinking half is inserted at 0.2
    // + 0.1 + 0.3 = 0.6, and so ends on landing.
    Sequence::Create(this)
        .Append(Tweens::Scale(object, 1.3f, swell))
        .Append(Tweens::Scale(object, 1, settle))
        .Append(Tweens::MoveX(object, end.x, jump).SetEase(_settings.xCurve))
        .Join(Tweens::MoveY(object, end.y, jump).SetEase(_settings.yCurve))
        .Join(Tweens::Scale(object, 1.4f, jump / 2))
        .Insert(swell + settle + jump / 2, Tweens::Scale(object, 1, jump / 2))
        .Append(Tweens::ScaleY(object, 0.85f, squash))
        .Append(Tweens::ScaleY(object, 1, recover));
}

}
