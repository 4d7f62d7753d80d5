/*
 * Holds small numeric helpers, a logging assertion and the screen measurements.
 */
#include "foundation/core/utilities/small_utilities.h"

#include "engine/render/screen.h"
#include "runtime/format.h"
#include "runtime/log.h"

namespace Tumbletile::Tarvella::Core
{

float Math::Frac(float x)
{
    // Rounding down, not towards zero, makes -1.25 give 0.75.
    return x - std::floor(x);
}

float Math::RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit)
{
    const float change = value - prevValue;
    if (change > posRateLimit)
        return prevValue + posRateLimit;
    // Both limits are given as positive sizes. From 10 with limits 2 and 3, a value of 15 gives
    // 12, 5 gives 7 and 11 stays.
    return change < -negRateLimit ? prevValue - negRateLimit : value;
}

void Asserts::Assert(bool value, std::string_view message, std::source_location caller)
{
    if (value)
        return;
    const std::string place = Format("assertion failed @ {0} ({1})", caller.file_name(), caller.line());
    Log::Error(message.empty() ? place : Format("{0}\nmessage: {1}", place, message));
}

InputUtils& InputUtils::Instance()
{
    // A 600 by 800 screen at 200 dpi measures 5 inches across, so UnitsToScreen gives 5 / 4 * 200
    // = 250.
    static InputUtils instance = [] {
        const auto width = static_cast<float>(Screen::Width());
        const auto height = static_cast<float>(Screen::Height());
        return InputUtils{Screen::Dpi(), std::hypot(width, height) / Screen::Dpi(), height / width};
    }();
    return instance;
}

}
