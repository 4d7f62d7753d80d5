#pragma once

#include "events/river/river_adventure_data_manager.h"

#include <span>

namespace Tumbletile
{

/// Draws the field of a river race: 99 rivals, each with the last island it reaches and whether it leaves on a
/// checkpoint boat. The board only plays these outcomes back.
namespace RiverAdventureBotController
{

constexpr int NUM_BOTS = 99;
constexpr int TOTAL_LEVELS = 21;

/// Needs 99 names and a colour; `finishers` rivals reach island 21.
std::vector<RiverBot> GenerateBotData(std::span<const std::string> names, std::span<const RiverColor> colors,
                                      int finishers);

/// The player's entry, then the rivals of the record.
std::vector<RiverBot> LoadSavedEntries(const RiverAdventureDataManager& record, std::string playerName);

}

}
