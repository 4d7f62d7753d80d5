/*
 * Chooses between the remote and the built-in record of a level. A remote value replaces the whole
 * remote progression and drops the cached level; `GetLevel` then fills the cache again, from the
 * remote list first. A remote level that fails to unpack or to pass its check is reported and
 * gives way to the built-in one.
 */
#include "tile_match/level_data/level_catalog.h"

#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "tile_match/level_data/progression.h"

namespace Tumbletile
{

namespace
{
// A shorter value counts as no progression at all and clears the remote levels without an error.
constexpr std::size_t ShortestRemoteValue = 3;
}

void LevelCatalog::ApplyRemoteValue(const std::string& value)
{
    if (value.size() < ShortestRemoteValue)
    {
        ClearRemote();
        return;
    }
    try
    {
        const std::string hash = RcProgression::GetHashFromStringValue(value);
        // The preference is written only when the hash has changed.
        if (hash != Prefs::GetString(LastHashUsedDataCacheKey))
            Prefs::SetString(LastHashUsedDataCacheKey, hash);
        SetupRcProgression(value);
    }
    catch (const Exception& error)
    {
        ClearRemote();
        Debug::LogHandledException(HandledException(error, error.Message()));
    }
}

void LevelCatalog::SetupRcProgression(std::string_view value)
{
    _rcProgression.Deserialize(value);
    // The cached level may come from the previous progression, so the next `GetLevel` must search
    // again.
    ForgetCurrentLevel();
}

std::shared_ptr<const LevelData> LevelCatalog::GetLevel(int levelIndexInProgression)
{
    if (_currentLevel && _currentLevelIndex == levelIndexInProgression)
        return _currentLevel;

    _currentLevelIndex = levelIndexInProgression;
    // Indices count from 0 and remote entries from 1, so index 4 looks for entry 5.
    _currentLevel = FindRemoteLevel(levelIndexInProgression + 1);
    if (_currentLevel)
    {
        Debug::Log("Level from: Custom Progression");
        _currentProgression = _rcProgression.GetHash();
        return _currentLevel;
    }
    // When this throws, `_currentLevel` is still null from the remote search, so a later call for
    // the same index searches again instead of returning a stale level.
    _currentLevel = BuiltInLevel(levelIndexInProgression);
    Debug::Log("Level from: Built in Progression");
    _currentProgression = DefaultProgressionString;
    return _currentLevel;
}

void LevelCatalog::ClearRemote()
{
    Prefs::SetString(LastHashUsedDataCacheKey, "");
    _rcProgression.ClearLevelsAndHash();
    ForgetCurrentLevel();
}

std::shared_ptr<const LevelData> LevelCatalog::FindRemoteLevel(int levelNumber) const
{
    try
    {
        auto level = _rcProgression.GetLevel(levelNumber);
        // A damaged record comes back as null without an exception. The check stands inside the
        // try block so that an unplayable level is handled like one that cannot be unpacked.
        if (level)
            level->EnsurePlayable();
        return level;
    }
    catch (const Exception& error)
    {
        Debug::LogHandledException(HandledException(error, Format("Remote level {0} cannot be played", levelNumber)));
        return nullptr;
    }
}

std::shared_ptr<const LevelData> LevelCatalog::BuiltInLevel(int index) const
{
    if (!_builtIn)
        _builtIn = Models::Progression::Get();
    const auto& levels = _builtIn->targetMatch3ProgressionLevels;
    if (index < 0 || index >= std::ssize(levels))
        throw IndexOutOfRangeException(
            Format("Could not retrieve Level Scriptable. This shouldn't happen. Level Information: {0}", index));
    return levels[index];
}

}
