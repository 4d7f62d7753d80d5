/*
 * Reads the built-in levels and checks them in list order, stopping at the first bad one.
 */
#include "tile_match/level_data/progression.h"

namespace Tumbletile
{

namespace Models
{

namespace
{

void CheckLevel(const LevelData* level, int index)
{
    const auto place = [index] { return Format("levels[{0}]", index); };
    // The entry at index 0 must have the number 1. A null entry fails the same way, before
    // anything reads it.
    if (!level || level->GlobalLevelIndex() != index)
        throw JsonException(Format("expected level {0}", index + 1), place());
    try
    {
        level->EnsurePlayable();
    }
    catch (const InvalidDataException& error)
    {
        // Rethrown as a JSON error so that the message also tells the level's place in the list.
        throw JsonException(error.Message(), place());
    }
}

}

std::vector<std::shared_ptr<const ILevel>> Progression::Levels() const
{
    return {targetMatch3ProgressionLevels.begin(), targetMatch3ProgressionLevels.end()};
}

void Progression::Fields(JsonFields& field)
{
    field.Required("levels", targetMatch3ProgressionLevels);
}

void Progression::CheckAfterReading() const
{
    int index = 0;
    for (const auto& level : targetMatch3ProgressionLevels)
        CheckLevel(level.get(), index++);
}

}

}
