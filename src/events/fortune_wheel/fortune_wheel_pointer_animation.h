#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace Tumbletile
{

/// The pointer over the wheel: it ticks against the pegs during a spin, and a shine runs down it now and then.
class FortuneWheelWofPointerAnimation final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> wofPointer;
        /// Eases the ticking: strong at first, and dying away.
        Curve wofPointerCurve;
        Ref<SceneObject> wofShineTransform;
        Ref<SceneObject> wofStartTransform;
        Ref<SceneObject> wofEndTransform;
        Ref<SceneObject> wofCircleTransform;
        Ref<SceneObject> wofCircleStartTransform;
        Ref<SceneObject> wofCircleEndTransform;
        float shineDuration = 0.5f;
        float shineInterval = 5;
    };

    static constexpr float YoyoDuration = 0.1f;

    explicit FortuneWheelWofPointerAnimation(Wiring wiring) : _ui(std::move(wiring)) {}

    void StartShiningAnimation();
    void StopShiningAnimation();
    void SpinAnimation(float spinDuration);
    void TweenWofToDefaultRotation();

private:
    Wiring _ui;
    Sequence _shineSequence;
    int _lastTickedLoop = -1;
};

}
