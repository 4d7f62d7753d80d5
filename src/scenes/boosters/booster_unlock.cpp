/*
 * Looks up a booster's unlock level and compares the player's level with it; reaching exactly that
 * level is enough, so 12 unlocks a booster set to 12.
 */
#include "scenes/boosters/booster_unlock.h"

#include "metagame/config/game_configuration.h"
#include "metagame/goods/unlock_properties.h"
#include "metagame/hub/data_manager.h"

namespace Tumbletile
{

int BoosterUnlockLevel(std::string_view itemKey)
{
    return GameConfiguration::Get().unlockProperties->GetUnlockLevel(itemKey);
}

bool BoosterUnlocked(std::string_view itemKey)
{
    return DataManager::Get()->GlobalLevelIndex() >= BoosterUnlockLevel(itemKey);
}

}
