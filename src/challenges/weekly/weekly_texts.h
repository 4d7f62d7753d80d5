#pragma once

#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "kit/text.h"
/// The texts that several of the weekly challenge's views show.
namespace Tumbletile::WeeklyTexts
{

inline Kit::Text UnlocksAt(int level)
{
    return Localized("dez_weekly_challenge_locked_text", "Unlocks at level {0}").With(level);
}

inline Kit::Text Title()
{
    return Localized(WeeklyChallengeWeekLoader::Instance()->TitleKey(), "Weekly challenge title");
}

}
