#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Tumbletile
{

/// How the panels of promoted games and their icons pop in and out. Times are in seconds.
struct IconPop
{
    float delayOpen = 0.4f;
    float delayBetweenIcons = 0.15f;
    float timeScaleOpen = 0.4f;
    float timeScaleClose = 0.4f;
    Ease easeOpen = Ease::OutBack;
    Ease easeClose = Ease::InBack;

    /// Each of these ends the object's running animation, which could otherwise undo it.
    static void SetScale(const Ref<SceneObject>& object, float scale);
    void In(const Ref<SceneObject>& object, bool ignoreTimeScale, float delay = 0) const;
    Tween Out(const Ref<SceneObject>& object, bool ignoreTimeScale) const;
};

}
