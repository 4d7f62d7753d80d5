/*
 * Plays levels to a win one after another and writes a line about each to the report. PlayUntil
 * does the playing; the condition handed to it also watches the hub, and counts an attempt
 * whenever a new runtime data object appears for the level.
 */
#include "drive/level_survey.h"

#include "drive/game_driver.h"
#include "metagame/level/level_runtime_data.h"
#include "runtime/format.h"
#include "tile_match/level_data/krl_data_manager.h"

#include <ostream>

namespace Tumbletile
{

void SurveyLevels(GameDriver& game, int levels, std::ostream& report)
{
    game.Play(0);
    const auto hub = KrlDataManager::Get();
    for (; levels > 0; --levels)
    {
        const int number = hub->GlobalLevelIndex();
        int attempts = 0;
        std::shared_ptr<LevelRuntimeData> attempt;
        const auto countUntilWon = [&] {
            const auto& open = hub->CurrentLevelRuntimeData();
            if (open && open != attempt && open->globalLevelIndex == number)
            {
                // Owning the last attempt keeps its figures readable after the win, and keeps its
                // address from being reused by the next.
                attempt = open;
                ++attempts;
            }
            return hub->GlobalLevelIndex() > number;
        };
        game.PlayUntil(countUntilWon, Format("winning level {0}", number));

        const int tier = hub->GetLevelScriptable(attempt->LevelIndexInProgression())->difficultyTier;
        report << Format("level {0} tier {1} attempts {2} seconds {3:F0} of {4} stars {5}", number, tier, attempts,
                         attempt->CompletionTime(), attempt->adjustedLevelTime, attempt->stars)
               << std::endl;
    }
}

}
