#pragma once

#include "tile_match/level_data/level_data.h"
#include "tile_match/level_data/remote/rc_progression.h"

namespace Tumbletile
{

namespace Models
{
class Progression;
}

/// Finds the record of a level: the remote progression's when that has a sound one, else the built-in one. It keeps the
/// last one found. The data manager owns it.
class LevelCatalog
{
public:
    static constexpr std::string_view LastHashUsedDataCacheKey = "rc-progression-hash";
    static constexpr std::string_view DefaultProgressionString = "Default";

    explicit LevelCatalog(Ref<Models::Progression> builtIn) : _builtIn(std::move(builtIn)) {}
    /// With the game's built-in levels, taken when a level is first wanted: a worker reads them while the game starts.
    LevelCatalog() = default;

    /// Takes the value of "custom_progression" and stores its hash. One that cannot be read leaves no remote levels.
    void ApplyRemoteValue(const std::string& value);

    /// Takes such a value and stores nothing. Throws when it has no comma.
    void SetupRcProgression(std::string_view value);

    /// Throws for an index that neither list has.
    std::shared_ptr<const LevelData> GetLevel(int levelIndexInProgression);
    void ForgetCurrentLevel() { _currentLevel = nullptr; }

    /// Where the last level came from: the remote hash, or "Default".
    const std::string& CurrentProgression() const { return _currentProgression; }

    /// Null when there is none, or when it is damaged or cannot be played, which is reported.
    std::shared_ptr<const LevelData> FindRemoteLevel(int levelNumber) const;

private:
    void ClearRemote();
    std::shared_ptr<const LevelData> BuiltInLevel(int index) const;

    /// Empty until first wanted, for the game's own.
    mutable Ref<Models::Progression> _builtIn;
    RcProgression _rcProgression;
    std::shared_ptr<const LevelData> _currentLevel;
    int _currentLevelIndex = 0;
    std::string _currentProgression;
};

}
