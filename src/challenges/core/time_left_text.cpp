#include "challenges/core/time_left_text.h"

#include "platform/localization/localization_controller.h"
#include "runtime/format.h"

namespace Tumbletile::TimeLeftText
{
namespace
{

using Words = LocalizationController;

std::string Hours(TimeSpan time)
{
    return Format("{0}{1}", time.Hours(), Words::GetHourWordShortLocalization());
}

std::string Minutes(TimeSpan time)
{
    return Format("{0}{1}", time.Minutes(), Words::GetMinuteWordShortLocalization());
}

std::string Seconds(TimeSpan time)
{
    return Format("{0}{1}", time.Seconds(), Words::GetSecondsWordShortLocalization());
}

}

std::string TwoUnits(TimeSpan time)
{
    if (time <= TimeSpan())
        return LocalizationController::Get("dez_ch_ended", "Ended");
    if (time.Days() >= 1)
        return Format("{0}{1} {2}", time.Days(), Words::GetDayWordShortLocalization(), Hours(time));
    return time.Hours() >= 1 ? Hours(time) + " " + Minutes(time) : Minutes(time) + " " + Seconds(time);
}

std::string UntilLastMinute(TimeSpan time)
{
    return TwoUnits(time.TotalMinutes() >= 1 ? time : TimeSpan());
}

std::string OneUnit(TimeSpan time)
{
    if (time.Hours() >= 1)
        return Hours(time);
    return time.Minutes() >= 1 ? Minutes(time) : Seconds(time);
}

std::string Offline()
{
    return LocalizationController::Get("dez_ch_offline", "Offline");
}

bool Countdown::Turns(TimeSpan left, int also)
{
    const Shown shown = {left > TimeSpan() ? left.Ticks() / TimeSpan::TicksPerSecond : -1,
                         static_cast<int>(LocalizationController::CurrentLanguage()), also};
    if (_shown == shown)
        return false;
    _shown = shown;
    return true;
}

}
