/*
 * Stores one flag under KEY_FOR_SAVE and compares the player's level index with the configured
 * unlock level.
 */
#include "metagame/community/community_data_manager.h"

#include "metagame/config/game_configuration.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

namespace
{

struct CommunityData
{
    bool activated = false;

    void Fields(JsonFields& field) { field("Activated", activated); }
};

}

// Reaching the level is enough: with an unlock level of 12, index 11 is locked and 12 is open.
bool IsCommunityUnlocked()
{
    return DataManager::Get()->GlobalLevelIndex() >= GameConfiguration::Get().communityUnlockLevel;
}

void CommunityDataManager::SetActivated(bool activated)
{
    // Set before saving, since Save writes the field.
    _activated = activated;
    Save();
}

void CommunityDataManager::Load()
{
    if (const auto stored = LoadStored<CommunityData>(KEY_FOR_SAVE))
        _activated = stored->activated;
    else
        Save();
}

void CommunityDataManager::Save() const
{
    SaveStored(KEY_FOR_SAVE, CommunityData{_activated});
}

}
