#pragma once

#include "engine/scene/template.h"
#include "level_hud/flights/animation_timing_properties.h"

namespace Tumbletile
{

/// The entrance and the flight of one reward icon, which it destroys at the landing.
class RewardAnimationComponent final : public Component
{
public:
    struct Flight
    {
        AnimationTimingProperties moveUpProperties;
        AnimationTimingProperties moveDownProperties;

        /// In canvas units.
        float moveUpValue;
        Vector3 destination;
        int indexForAudioToPlay;
        std::function<void()> onCloseToEnd;
        bool fadeOut;
        bool reverseDestination;
    };

    Task<> Appear(const AnimationTimingProperties& appearProperties, const Template<SceneObject>& particles);
    Task<> Move(const Flight& flight);
};

}
