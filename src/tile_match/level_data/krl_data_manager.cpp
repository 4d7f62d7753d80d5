/*
 * Connects the general data manager with the pile levels, the endless mode and the remote
 * configuration. Initialize first takes in the remote values, then sets up the endless mode, and
 * only then runs the base start. GetLevelInformation turns a level number, counted from 1, into an
 * index counted from 0, and past the end of the progression the endless mode picks that index. The
 * tier limit, _maximumTier, is shared by the endless draw, the easing and the reported tier. The
 * endless mode is saved after a win or a loss.
 */
#include "tile_match/level_data/krl_data_manager.h"

#include "analytics/api/firebase_custom_keys.h"
#include "app_core/backend/remote_config.h"
#include "foundation/logging/debug.h"
#include "runtime/stopwatch.h"
#include "tile_match/gameplay/firebase_custom_keys.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/level_data/progression.h"
#include "tile_match/pile_2d/background_theme.h"

namespace Tumbletile
{

namespace
{

constexpr std::string_view MaximumTierRcKey = "maximum_tier";
constexpr std::string_view CustomProgressionRcKey = "custom_progression";

/// Nothing when the value is missing, is no number or is below 1.
std::optional<int> RemoteMaximumTier()
{
    try
    {
        const std::int64_t tier = RemoteConfig::Instance().GetLong(MaximumTierRcKey);
        // The value is capped before the cast, so that one too big for an int becomes the largest
        // int.
        if (tier >= 1)
            return static_cast<int>(std::min<std::int64_t>(tier, std::numeric_limits<int>::max()));
    }
    catch (const FormatException& error)
    {
        // A value that is no number is logged and then treated like a missing one.
        Debug::LogHandledException(HandledException(error, MaximumTierRcKey));
    }
    return std::nullopt;
}

}

KrlDataManager::KrlDataManager() : _backgroundTheme("tile_match/background_theme") {}

const Models::Progression& KrlDataManager::Progression2D()
{
    return *Models::Progression::Get();
}

void KrlDataManager::OnCreate()
{
    DataManager::OnCreate();
    _skillProfileData.Load();
}

Task<> KrlDataManager::Initialize(Ref<IDuriRadiDurozavView> dezView)
{
    // Has to come before Setup, which is given the tier limit read here.
    OnConfigFetched();
    // The hub asks for the player's level while it starts, and that may be an endless one.
    _endlessMode.Setup(Progression2D(), _maximumTier);
    co_await DataManager::Initialize(dezView);
}

void KrlDataManager::OnLevelWon()
{
    // Noted first: the win draws the next endless level, which must not be this one again.
    if (LevelIsActive())
        _endlessMode.PingLevelWon(CurrentLevelIndexInProgression());
    SetOpenedLevelToNull();
    DataManager::OnLevelWon();
    // Saved last, so that the next level drawn during the win is stored too.
    _endlessMode.Save();
}

void KrlDataManager::OnLevelLost(LoseType loseType)
{
    DataManager::OnLevelLost(loseType);
    _endlessMode.Save();
}

bool KrlDataManager::IsEndless() const
{
    // With 200 levels, number 200 is the last of the progression and 201 the first endless one.
    return GlobalLevelIndex() > GetLevelCount();
}

std::shared_ptr<const LevelData> KrlDataManager::GetLevelScriptable(int levelIndexInProgression)
{
    return _catalog.GetLevel(levelIndexInProgression);
}

int KrlDataManager::GetLevelCount() const
{
    return static_cast<int>(Progression2D().targetMatch3ProgressionLevels.size());
}

KRLLevelRuntimeData& KrlDataManager::KrlLevelRuntimeData() const
{
    return GameplayManager::Get()->KrlLevelRuntimeData();
}

void KrlDataManager::SetFirebaseCustomKeys(int levelIndexForAnalytic, std::string theme) const
{
    FirebaseCustomKeys::SetGlobalLevelIndexValue(ToText(levelIndexForAnalytic));
    FirebaseCustomKeys::SetThemeValue(std::move(theme));
    // Follows the player's global level, not the number passed in.
    FirebaseCustomKeys::SetIsEndlessValue(IsEndless() ? "True" : "False");
}

Task<> KrlDataManager::LoadProgressionData()
{
    _endlessMode.Load();
    co_return;
}

LevelRuntimeInformation KrlDataManager::GetLevelInformation(int levelNumber)
{
    const bool isEndless = levelNumber > GetLevelCount();
    // With 200 levels, number 200 gives index 199, while 201 asks the endless mode with the
    // virtual index 200.
    const int index =
        isEndless ? _endlessMode.GetEndlessLevelForVirtualIndex(levelNumber - 1, _maximumTier) : levelNumber - 1;
    const auto level = GetLevelScriptable(index);
    // An eased level is reported with tier 0 instead of its own; whether it is eased depends on
    // the attempt number and the tier limit.
    const bool isEased = level->IsEasedOn(GetLevelAttemptData().AttemptNumber(), _maximumTier);
    const Ref<BackgroundTheme> theme = _backgroundTheme.Get();
    SetFirebaseCustomKeys(levelNumber, theme ? theme->Name() : "");
    return {
        .indexInProgression = index,
        .isEndless = isEndless,
        .levelBadge = level->badge,
        .levelDifficultyTier = isEased ? 0 : level->Tier(_maximumTier),
        .defaultLevelTimeDuration = level->durationInSeconds,
        .levelTheme = theme,
    };
}

void KrlDataManager::OnConfigFetched()
{
    // Without a usable remote tier the limit keeps the value it had.
    _maximumTier = RemoteMaximumTier().value_or(_maximumTier);
    _catalog.ApplyRemoteValue(RemoteConfig::Instance().GetString(CustomProgressionRcKey));
}

std::string KrlDataManager::DebugGetLevelName()
{
    return LevelIsActive() ? GetLevelScriptable(CurrentLevelIndexInProgression())->LevelName() : "N/A";
}

int KrlDataManager::DebugGetLevelSelectedTiles()
{
    return LevelIsActive() ? GetLevelScriptable(CurrentLevelIndexInProgression())->totalNumberOfItems : -1;
}

void KrlDataManager::DebugDeserializeCustomProgressionAndLog() const
{
    const std::string value = RemoteConfig::Instance().GetString(CustomProgressionRcKey);
    const auto watch = Stopwatch::StartNew();
    RcProgression::DebugDeserialize(value);
    Debug::LogFormat("Custom Prog Deserialize Time: {0}ms", watch.ElapsedMilliseconds());
}

void KrlDataManager::DebugDecompressCurrentLevel() const
{
    // The lookup in the condition below is the work being timed; the time is logged only when the
    // level was found.
    const auto watch = Stopwatch::StartNew();
    if (_catalog.FindRemoteLevel(GlobalLevelIndex()))
        Debug::LogFormat("Custom Prog Decompress Time: {0}ms", watch.ElapsedMilliseconds());
    else
        Debug::LogErrorFormat("Couldn't find {0} in custom progression", GlobalLevelIndex());
}

}
