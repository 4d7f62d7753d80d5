#include "scenes/home/countdown_texts.h"

#include "platform/localization/localization_controller.h"
#include "runtime/format.h"

namespace Tumbletile::CountdownTexts
{

std::string NextLife(TimeSpan remaining)
{
    if (remaining.Hours() == 0)
        return Format("{0}m {1}s", remaining.Minutes(), remaining.Seconds());
    return Format("{0}h {1}m", remaining.Hours(), remaining.Minutes());
}

std::string UnlimitedLives(TimeSpan remaining)
{
    return remaining.Days() >= 1 ? Format("{0}d {1}h", remaining.Days(), remaining.Hours()) : NextLife(remaining);
}

std::string UnlimitedBooster(TimeSpan remaining)
{
    if (remaining.Hours() >= 1)
        return NextLife(remaining);
    return remaining.Minutes() >= 1 ? Format("{0}m", remaining.Minutes()) : Format("{0}s", remaining.Seconds());
}

std::string UnlimitedReward(TimeSpan remaining)
{
    const std::string minuteWord = LocalizationController::GetMinuteWordShortLocalization();
    if (remaining.Hours() >= 1)
    {
        return Format("{0}{1} {2}{3}", remaining.Hours(), LocalizationController::GetHourWordShortLocalization(),
                      remaining.Minutes(), minuteWord);
    }
    if (remaining.Minutes() >= 1)
        return Format("{0}{1}", remaining.Minutes() + 1, minuteWord);
    return Format("{0}{1}", remaining.Seconds(), LocalizationController::GetSecondsWordShortLocalization());
}

}
