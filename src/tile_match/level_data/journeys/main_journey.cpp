/*
 * Finds journeys by id and joins a level's board with the row of the same level id that the
 * journey keeps for it.
 */
#include "tile_match/level_data/journeys/main_journey.h"

namespace Tumbletile
{

Ref<BaseJourneyTheme> MainJourney::GetCurrentTheme(std::string_view id) const
{
    const auto theme = FindTheme(id);
    // With no themes at all, at(0) throws.
    return theme ? theme : Ref<BaseJourneyTheme>(themes.at(0));
}

std::optional<Level> MainJourney::GetLevel(std::string_view journeyId, int levelIndex) const
{
    const auto theme = FindTheme(journeyId);
    if (!theme)
        return std::nullopt;
    const Level& board = theme->levels.at(levelIndex);
    // Matched by level id and not by position, so the rows need not be in the order of the levels.
    const auto row = std::ranges::find(theme->levelsInJourney, board.levelID, &DatabaseLevelMap::levelID);
    if (row == theme->levelsInJourney.end())
        throw KeyNotFoundException(Format("The journey {0} has no row for the level {1}.", journeyId, board.levelID));
    return Level::CreateLevelFromMap(board, *row);
}

Ref<BaseJourneyTheme> MainJourney::FindTheme(std::string_view id) const
{
    const auto theme = std::ranges::find(themes, id, &BaseJourneyTheme::journeyId);
    return theme == themes.end() ? nullptr : Ref<BaseJourneyTheme>(*theme);
}

}
