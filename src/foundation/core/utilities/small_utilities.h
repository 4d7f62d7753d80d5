#pragma once

#include <source_location>
#include <string>

namespace Tumbletile::Tarvella::Core
{

namespace Math
{
constexpr float Epsilon = 1e-5f;
constexpr float SqrEpsilon = 1e-10f;

/// Never negative.
float Frac(float x);

/// `value`, but no further above or below `prevValue` than the limits.
float RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit);
}

namespace Asserts
{
/// Logs an error with the caller's place when the value is false, and goes on.
void Assert(bool value, std::string_view message = {}, std::source_location caller = std::source_location::current());
}

/// The screen's physical size, as it was at first use, for gestures that should feel alike on every device.
struct InputUtils
{
    float dpi;
    float screenInches;

    /// Height over width.
    float ratio;
    float baseScreenInches = 4;

    static InputUtils& Instance();

    float UnitsToScreen() const { return screenInches / baseScreenInches * dpi; }
    float ScreenToUnits() const { return 1 / UnitsToScreen(); }
};

namespace DeviceInfo
{
/// The core library knows no language but English on this platform.
constexpr std::string_view GetSystemLanguage()
{
    return "en";
}
}

}
