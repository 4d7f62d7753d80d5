/*
 * Turns remaining times into short countdown texts, with two units for long spans and, for
 * boosters and rewards, a single unit below one hour.
 */
#include "scenes/home/countdown_texts.h"

#include "platform/localization/duration_text.h"
#include "runtime/format.h"

namespace Tumbletile::CountdownTexts
{

std::string NextLife(TimeSpan remaining)
{
    return DurationText::TwoUnits(remaining, DurationText::Letters());
}

std::string UnlimitedLives(TimeSpan remaining)
{
    return NextLife(remaining);
}

std::string UnlimitedBooster(TimeSpan remaining)
{
    if (remaining.TotalHours() >= 1)
        return NextLife(remaining);
    return DurationText::OneUnit(remaining, DurationText::Letters());
}

std::string UnlimitedReward(TimeSpan remaining)
{
    const DurationText::Words words = DurationText::Localized();
    if (remaining.TotalHours() >= 1)
        return DurationText::TwoUnits(remaining, words);
    // Adds the minute that has begun, so 4m 7s reads as 5 minutes and 59m 30s as 60. Below a
    // minute the seconds stand as they are.
    if (remaining.Minutes() >= 1)
        return Format("{0}{1}", remaining.Minutes() + 1, words.minute);
    return Format("{0}{1}", remaining.Seconds(), words.second);
}

}
