/*
 * Passes a pulse on to the platform's vibrator while vibration is switched on, and otherwise drops
 * it.
 */
#include "ui_toolkit/haptics/haptics_manager.h"

#include "platform/native/vibrator.h"

namespace Tumbletile
{

void HapticsManager::Vibrate(float durationInSeconds, float intensity, float iOSSharpness) const
{
    if (_vibrationEnabled)
        Haptics::Vibrator::Vibrate(durationInSeconds, intensity, iOSSharpness);
}

}
