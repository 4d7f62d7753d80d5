#include "metagame/progression/user_data.h"

#include "engine/storage/prefs.h"
#include "foundation/cache/damaged_record.h"
#include "metagame/progression/level_attempt_data.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile::UserData
{

void Data::Load()
{
    _currentLevelIndex = Prefs::HasKey(GameDataCacheKey) ? Prefs::GetInt(GameDataCacheKey) : 1;
    if (_currentLevelIndex >= 1)
        return;
    ReportDamagedRecord(GameDataCacheKey, std::make_exception_ptr(ArgumentOutOfRangeException("Levels count from 1")));

    // The count of attempts knows the last level that was opened, so at most one win is lost.
    LevelAttemptData attempts;
    attempts.Load();
    _currentLevelIndex = std::max(attempts.LevelIndex(), 1);
    Save();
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
