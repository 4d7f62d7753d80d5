#pragma once

namespace Tumbletile::UserData
{

/// Marks the records that say how far the player has come.
struct IUserProgressionSavedData
{
};

/// The player's progression. The data hub owns it.
class Data : public IUserProgressionSavedData
{
public:
    static constexpr const char* GameDataCacheKey = "game-data";

    /// The number of the level to play next, counted from 1.
    int CurrentLevelIndex() const { return _currentLevelIndex; }

    void Load();
    void Save() const;

    /// Saves at once.
    void IncreaseCurrentLevelIndex();

    /// Does not save.
    void DebugSetCurrentLevelIndex(int index) { _currentLevelIndex = index; }

private:
    /// Whether the stored records show that the level was won.
    static bool LevelWon(int level);

    int _currentLevelIndex = -1;
};

}
