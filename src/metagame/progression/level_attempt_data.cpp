/*
 * Keeps the last opened level and its number of attempts as one stored record. With level 4 at 3
 * attempts, opening 4 again makes 4 attempts, while opening 5 starts at 1.
 */
#include "metagame/progression/level_attempt_data.h"

#include "metagame/storage/stored_json.h"
#include "runtime/json_record.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

void LevelAttemptData::UpdateLevelIndexAndAttempts(int currentLevelIndex)
{
    if (currentLevelIndex == _currentLevelIndex)
        IncreaseAttempts();
    else
        SetCurrentIndexAndAttemptsAnew(currentLevelIndex);
}

void LevelAttemptData::IncreaseAttempts()
{
    // At the largest int the count stays where it is instead of overflowing.
    SetAttemptNumber(AddSaturated(_attemptNumber, 1));
}

void LevelAttemptData::SetCurrentIndexAndAttemptsAnew(int currentLevelIndex)
{
    // Set before the count, because SetAttemptNumber saves the whole record and would otherwise
    // store the old level.
    _currentLevelIndex = currentLevelIndex;
    SetAttemptNumber(1);
}

void LevelAttemptData::DebugResetAttempts()
{
    SetAttemptNumber(1);
}

void LevelAttemptData::DebugRemoveOneAttempt()
{
    SetAttemptNumber(_attemptNumber - 1);
}

void LevelAttemptData::SetAttemptNumber(int attemptNumber)
{
    _attemptNumber = attemptNumber;
    Save();
}

void LevelAttemptData::Save() const
{
    SaveStored(LevelAttemptDataCacheKey, *this);
}

void LevelAttemptData::Load()
{
    // With nothing loaded, the current values stay.
    if (const auto stored = LoadStored<LevelAttemptData>(LevelAttemptDataCacheKey))
        *this = *stored;
}

void LevelAttemptData::Fields(JsonFields& field)
{
    field("_currentLevelIndex", _currentLevelIndex);
    field("_attemptNumber", _attemptNumber);
}

}
