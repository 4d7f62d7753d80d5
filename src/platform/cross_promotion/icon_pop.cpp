/*
 * Moves an object's scale between 0 and 1, either at once or by a tween that takes its time and
 * easing from the settings.
 */
#include "platform/cross_promotion/icon_pop.h"

#include "engine/tween/tweens.h"

namespace Tumbletile
{

void IconPop::SetScale(const Ref<SceneObject>& object, float scale)
{
    Tweens::Kill(object);
    object->SetLocalScale(scale);
}

void IconPop::In(const Ref<SceneObject>& object, bool ignoreTimeScale, float delay) const
{
    // Zero is set before the tween is made, so the object stays unseen through the delay.
    SetScale(object, 0);
    Tweens::Scale(object, 1, timeScaleOpen).SetEase(easeOpen).SetDelay(delay).SetUnscaled(ignoreTimeScale);
}

Tween IconPop::Out(const Ref<SceneObject>& object, bool ignoreTimeScale) const
{
    Tweens::Kill(object);
    return Tweens::Scale(object, 0, timeScaleClose).SetEase(easeClose).SetUnscaled(ignoreTimeScale);
}

}
