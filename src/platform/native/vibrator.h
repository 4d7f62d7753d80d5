#pragma once

namespace Tumbletile::Haptics
{

/// Makes the phone vibrate, whatever the player's setting says; `HapticsManager` respects that.
class Vibrator
{
public:
    static bool IsSupported();

    /// The intensity is clamped to 0..1. Only iOS has a sharpness. A failure is logged and never thrown.
    static void Vibrate(float durationInSeconds, float intensity, float iOSSharpness);
    static void Cancel();
};

}
