#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tumbletile
{

/// One piece of the crown, which hops onto the play button and lands with a squash.
class CrownAnimation final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> startTarget;
        Ref<SceneObject> middleTarget;
        Ref<SceneObject> endTarget;
        float animateToMiddleTargetDuration = 0.28f;
        float animateToEndTargetDuration = 0.23f;
        float animateScaleDuration = 0.14f;
        Vector3 scaleDownVector = {1.05f, 0.8f, 1};
    };

    explicit CrownAnimation(Wiring wiring) : _flight(std::move(wiring)) {}

    Sequence AnimateCrownSequence();

private:
    Wiring _flight;
};

}
