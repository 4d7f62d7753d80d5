#pragma once

#include "runtime/date_time.h"

#include <string>

/// How the countdowns of lives and unlimited goods read.
namespace Tumbletile::CountdownTexts
{

/// "4m 7s", "1h 20m" or "2d 3h".
std::string NextLife(TimeSpan remaining);

/// The same.
std::string UnlimitedLives(TimeSpan remaining);

/// "1d 12h", "2h 5m", "3m" or "59s".
std::string UnlimitedBooster(TimeSpan remaining);

/// The same in the player's language, but minutes that stand alone count the one that has begun.
std::string UnlimitedReward(TimeSpan remaining);

}
