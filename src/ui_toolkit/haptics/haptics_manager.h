#pragma once

#include "foundation/singletons/singleton_behaviour.h"
#include "ui_toolkit/haptics/haptics_configuration.h"

namespace Tumbletile
{

/// Vibrates the device while the player's vibration setting is on. The game makes one before its first scene.
class HapticsManager final : public Singletons::SingletonBehaviour<HapticsManager>
{
public:
    void ToggleVibration(bool vibrationOn) { _vibrationEnabled = vibrationOn; }

    void Vibrate(const HapticsConfiguration& pulse) const
    {
        Vibrate(pulse.duration, pulse.intensity, pulse.iOSSharpness);
    }
    void Vibrate(float durationInSeconds, float intensity, float iOSSharpness) const;

private:
    bool _vibrationEnabled = false;
};

}
