#pragma once

#include <iosfwd>

namespace Tumbletile
{

class GameDriver;

/// Plays that many levels, and writes a line for each: "level 40 tier 5 attempts 3 seconds 97 of 240 stars 2". The
/// seconds are those of the attempt that won.
void SurveyLevels(GameDriver& game, int levels, std::ostream& report);

}
