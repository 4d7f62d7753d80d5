/*
 * Turns a time span into a short countdown text of one or two units, with the unit words supplied
 * by the caller. Smaller units are cut off, not rounded.
 */
#include "platform/localization/duration_text.h"

#include "platform/localization/localization_controller.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile::DurationText
{
namespace
{

std::string Unit(int amount, const std::string& word)
{
    return Format("{0}{1}", amount, word);
}

}

Words Letters()
{
    return {.day = "d", .hour = "h", .minute = "m", .second = "s"};
}

Words Localized()
{
    using Words = LocalizationController;
    // Inside this function `Words` means the controller, while the returned value is still the
    // struct.
    return {.day = Words::GetDayWordShortLocalization(),
            .hour = Words::GetHourWordShortLocalization(),
            .minute = Words::GetMinuteWordShortLocalization(),
            .second = Words::GetSecondsWordShortLocalization()};
}

std::string TwoUnits(TimeSpan time, const Words& words)
{
    // Zero or less gives "0m 0s" with the plain letters.
    time = std::max(time, TimeSpan::Zero());
    // The second unit is written even when it is zero: 26 hours and 5 minutes give "1d 2h", and
    // exactly two days give "2d 0h".
    if (time.Days() >= 1)
        return Unit(time.Days(), words.day) + " " + Unit(time.Hours(), words.hour);
    if (time.Hours() >= 1)
        return Unit(time.Hours(), words.hour) + " " + Unit(time.Minutes(), words.minute);
    return Unit(time.Minutes(), words.minute) + " " + Unit(time.Seconds(), words.second);
}

std::string OneUnit(TimeSpan time, const Words& words)
{
    time = std::max(time, TimeSpan::Zero());
    if (time.Days() >= 1)
        return Unit(time.Days(), words.day);
    if (time.Hours() >= 1)
        return Unit(time.Hours(), words.hour);
    // 59 minutes and 59 seconds read as "59m".
    return time.Minutes() >= 1 ? Unit(time.Minutes(), words.minute) : Unit(time.Seconds(), words.second);
}

}
