#include "metagame/progression/user_data.h"

#include "engine/storage/prefs.h"

namespace Tumbletile::UserData
{

void Data::Load()
{
    _currentLevelIndex = Prefs::GetInt(GameDataCacheKey, 1);
}

void Data::Save() const
{
    Prefs::SetInt(GameDataCacheKey, _currentLevelIndex);
}

void Data::IncreaseCurrentLevelIndex()
{
    ++_currentLevelIndex;
    Save();
}

}
