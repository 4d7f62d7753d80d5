#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/curve.h"

#include <array>

namespace Tumbletile
{

/// Pops its object up at one place, and has it jump to another.
class JumpAnimation final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> origin;
        Ref<SceneObject> destination;
        float jumpDuration = 0.6f;
        Curve xCurve = {{0, 0}, {1, 1}};
        Curve yCurve = {{0, 0}, {0.35f, -0.3f}, {1, 1}};

        /// Out and back.
        std::array<float, 2> appearanceScaleDurations = {0.2f, 0.1f};
        std::array<float, 2> squashScaleDurations = {0.08f, 0.12f};
    };

    explicit JumpAnimation(Wiring wiring) : _settings(std::move(wiring)) {}

    void Animate();

private:
    Wiring _settings;
};

}
