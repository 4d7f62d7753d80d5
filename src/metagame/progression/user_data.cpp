#include "metagame/progression/user_data.h"

#include "challenges/chests/chest_challenge_data_manager.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/damaged_record.h"
#include "metagame/progression/level_attempt_data.h"
#include "metagame/storage/stored_json.h"
#include "runtime/json.h"
#include "runtime/rounding.h"

namespace Tumbletile::UserData
{

void Data::Load()
{
    _currentLevelIndex = Prefs::HasKey(GameDataCacheKey) ? Prefs::GetInt(GameDataCacheKey) : 1;
    if (_currentLevelIndex >= 1)
        return;
    ReportDamagedRecord(GameDataCacheKey, std::make_exception_ptr(ArgumentOutOfRangeException("Levels count from 1")));

    // The count of attempts knows the last level that was opened, and the level chest whether it was won.
    LevelAttemptData attempts;
    attempts.Load();
    const int opened = attempts.LevelIndex();
    _currentLevelIndex = std::max(LevelWon(opened) ? AddSaturated(opened, 1) : opened, 1);
    Save();
}

bool Data::LevelWon(int level)
{
    // The chest counts each win since it last opened, and notes the level to play when it opened, or none before it
    // first opens, when the wins counted from level 1. Only a count that leads to the level after this one tells.
    const std::optional<Json> chests = Json::TryParse(Prefs::GetString(ChestChallengeDataManager::DATA_CACHE_KEY));
    if (level < 1 || !chests || !chests->IsObject())
        return false;
    const Json* wins = chests->Find("currentChestLevels");
    const Json* openedAt = chests->Find("lastLevelWhichOpenedLevelChest");
    if (!wins || !openedAt || !wins->IsNumber() || !openedAt->IsNumber())
        return false;
    const double from = openedAt->AsDouble() > 0 ? openedAt->AsDouble() : 1;
    return from + wins->AsDouble() == static_cast<double>(level) + 1;
}

void Data::Save() const
{
    Prefs::SetInt(GameDataCacheKey, _currentLevelIndex);
}

void Data::IncreaseCurrentLevelIndex()
{
    _currentLevelIndex = AddSaturated(_currentLevelIndex, 1);
    Save();
}

}
