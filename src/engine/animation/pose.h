#pragma once

#include "engine/animation/animation_clip.h"

#include <optional>

namespace Tumbletile
{

/// The properties that an animator has taken over, each with the value it had at rest.
class Pose
{
public:
    /// Takes over the clip's properties. Those that only earlier clips moved go back to rest as it blends in.
    void Follow(const AnimationClip& clip);

    /// `blend` runs from 0, the pose at the last `Follow`, to 1.
    void Show(float time, float blend);

    /// Puts everything back to rest and lets go of it.
    void Release();

private:
    struct Binding
    {
        const AnimationClip::Track* track;
        TweenValue rest;
        TweenValue shown;
        TweenValue blendFrom = {};
        bool isKeyed = true;
    };

    std::vector<Binding> _bindings;
};

}
