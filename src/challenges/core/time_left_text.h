#pragma once

#include "runtime/time_span.h"

#include <string>
/// The countdowns of challenges, in the player's language.
namespace Tumbletile::TimeLeftText
{

/// "1d 3h", "3h 5m" or "0m 9s"; "Ended" from zero down.
std::string TwoUnits(TimeSpan time);

/// The same, but the last minute already reads "Ended".
std::string UntilLastMinute(TimeSpan time);

/// "3h", "5m" or "9s". Whole days are left out.
std::string OneUnit(TimeSpan time);

std::string Offline();

}
