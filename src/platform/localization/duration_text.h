#pragma once

#include "runtime/time_span.h"

#include <string>

/// How the game's countdowns write the time left: a number and a short word for each unit, the largest units first,
/// so that days are never dropped. What a label shows under an hour or a minute is its own.
namespace Tumbletile::DurationText
{

/// The short words written after the numbers.
struct Words
{
    std::string day;
    std::string hour;
    std::string minute;
    std::string second;
};

/// "d", "h", "m" and "s", whatever the player's language.
Words Letters();

/// The short words of the player's language.
Words Localized();

/// "2d 3h", "1h 20m" or "4m 7s". A time below zero reads as zero.
std::string TwoUnits(TimeSpan time, const Words& words);

/// "2d", "3h", "5m" or "9s".
std::string OneUnit(TimeSpan time, const Words& words);

}
