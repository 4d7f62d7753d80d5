/*
 * Decides from the configured intervals whether a layered level gets a special tile.
 */
#include "tile_match/level_data/special_tiles_configuration.h"

namespace Tumbletile
{

void SpecialTileLevelFrequency::Fields(JsonFields& field)
{
    field("startingLevel", startingLevel);
    field("levelFrequency", levelFrequency);
}

bool SpecialTileFrequency::IsDueAt(int globalLevelIndex) const
{
    if (globalLevelIndex < startingLevel)
        return false;
    // The default has a frequency of 0, so a level before the first entry is not due.
    SpecialTileLevelFrequency current;
    // The last matching entry in list order wins, so entries should stand in ascending order of
    // their start.
    for (const auto& entry : levelFrequency)
    {
        if (entry.startingLevel <= globalLevelIndex)
            current = entry;
    }
    // Counts from the entry's own start: from 10 with frequency 5, levels 10, 15 and 20 are due.
    // Testing for 0 first prevents a division by zero.
    return current.levelFrequency != 0 && (globalLevelIndex - current.startingLevel) % current.levelFrequency == 0;
}

int SpecialTileFrequency::FirstLevel() const
{
    if (levelFrequency.empty())
        return 0;
    return std::ranges::min(levelFrequency, {}, &SpecialTileLevelFrequency::startingLevel).startingLevel;
}

void SpecialTileFrequency::Fields(JsonFields& field)
{
    field("percentageOfTiles", percentageOfTiles);
    field("startingLevel", startingLevel);
    field("levelFrequency", levelFrequency);
}

const SpecialTileFrequency& SpecialTilesConfiguration::FrequencyOf(TileType tileType) const
{
    // Every type other than the joker gets the question mark's settings.
    return tileType == TileType::Joker ? jokerFrequency : questionMarkFrequency;
}

void SpecialTilesConfiguration::Fields(JsonFields& field)
{
    field("jokerFrequency", jokerFrequency);
    field("questionMarkFrequency", questionMarkFrequency);
}

}
