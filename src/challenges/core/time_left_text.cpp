/*
 * Turns the time left into localized text and tells callers when that text is due for a rewrite.
 */
#include "challenges/core/time_left_text.h"

#include "platform/localization/duration_text.h"
#include "platform/localization/localization_controller.h"

namespace Tumbletile::TimeLeftText
{

std::string TwoUnits(TimeSpan time)
{
    if (time <= TimeSpan())
        return LocalizationController::Get("dez_ch_ended", "Ended");
    return DurationText::TwoUnits(time, DurationText::Localized());
}

std::string UntilLastMinute(TimeSpan time)
{
    // 59 seconds become zero and so read "Ended"; 60 seconds pass unchanged.
    return TwoUnits(time.TotalMinutes() >= 1 ? time : TimeSpan());
}

std::string OneUnit(TimeSpan time)
{
    return DurationText::OneUnit(time, DurationText::Localized());
}

std::string Offline()
{
    return LocalizationController::Get("dez_ch_offline", "Offline");
}

bool Countdown::Turns(TimeSpan left, int also)
{
    // -1 marks a countdown that has run out, apart from the 0 of its last part-second: 0.4 s gives
    // 0.
    const Shown shown = {left > TimeSpan() ? left.Ticks() / TimeSpan::TicksPerSecond : -1,
                         static_cast<int>(LocalizationController::CurrentLanguage()), also};
    if (_shown == shown)
        return false;
    _shown = shown;
    return true;
}

}
