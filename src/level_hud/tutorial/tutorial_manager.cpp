/*
 * Compares a level index with the configured last tutorial level, which itself counts.
 */
#include "level_hud/tutorial/tutorial_manager.h"

#include "metagame/config/game_configuration.h"

namespace Tumbletile
{

bool TutorialManager::IsTutorialLevel(int globalLevelIndex)
{
    return GameConfiguration::Get().maxTutorialLevelInGame >= globalLevelIndex;
}

}
