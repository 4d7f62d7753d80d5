#pragma once

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Tumbletile
{

/// Collects the time that the game has the focus, and gives it out in steps.
class PlaytimeMeter
{
public:
    static constexpr int PlaytimeSendIntervalInSeconds = 5;
    static constexpr float LimitDeltaTime = 1;

    /// Call once a frame. True when another step has been played.
    bool Tick()
    {
        if (World::HasFocus())
            _seconds += std::min(Time::UnscaledDelta(), LimitDeltaTime);
        if (_seconds < PlaytimeSendIntervalInSeconds)
            return false;
        _seconds -= PlaytimeSendIntervalInSeconds;
        return true;
    }

private:
    float _seconds = 0;
};

}
