/*
 * Turns seconds and a 0..1 intensity into the milliseconds and amplitude that the device's
 * vibrator takes. Calls do nothing on a device without a vibrator.
 */
#include "platform/native/vibrator.h"

#include "device/native/vibrator.h"
#include "platform/native/native_android.h"
#include "runtime/log.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile::Haptics
{

namespace
{

constexpr int LastVersionWithoutEffects = 25;

int AmplitudeFor(float intensity)
{
    // Up to this OS version the intensity has no effect, and amplitude control is not even
    // queried.
    if (NativeAndroid::GetDeviceOsVersion() <= LastVersionWithoutEffects)
        return Device::Vibrator::DefaultAmplitude;
    if (!Device::Vibrator::Get().HasAmplitudeControl())
        return std::clamp(Device::Vibrator::DefaultAmplitude, 1, 255);
    // Maps 0 to 1, 0.5 to 128 and 1 to 255, so the result stays within 1..255.
    return TruncateToInt(std::clamp(intensity, 0.0f, 1.0f) * 254 + 1);
}

}

bool Vibrator::IsSupported()
{
    return Device::Vibrator::Get().HasVibrator();
}

void Vibrator::Vibrate(float durationInSeconds, float intensity, float)
{
    if (!IsSupported() || durationInSeconds == 0)
        return;
    try
    {
        // Halves round to the even number: 0.0625 s is 62.5 ms and becomes 62.
        Device::Vibrator::Get().Vibrate(TruncateToInt64(RoundHalfToEven(durationInSeconds * 1000)),
                                        AmplitudeFor(intensity));
    }
    catch (const std::exception&)
    {
        Log::Error("Failed to run vibrator");
    }
}

void Vibrator::Cancel()
{
    if (IsSupported())
        Device::Vibrator::Get().Cancel();
}

}
