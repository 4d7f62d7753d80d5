#pragma once

namespace Tumbletile
{

class JsonFields;

/// Counts the attempts at the current level. Every change is saved at once.
class LevelAttemptData
{
public:
    static constexpr const char* LevelAttemptDataCacheKey = "level-attempt";

    int AttemptNumber() const { return _attemptNumber; }
    /// Of the level that was opened last; -1 before the first.
    int LevelIndex() const { return _currentLevelIndex; }

    /// One more attempt at the same level, or the first at another.
    void UpdateLevelIndexAndAttempts(int currentLevelIndex);
    void IncreaseAttempts();
    void SetCurrentIndexAndAttemptsAnew(int currentLevelIndex);
    void DebugResetAttempts();
    void DebugRemoveOneAttempt();

    void Save() const;
    void Load();
    void Fields(JsonFields& field);

private:
    void SetAttemptNumber(int attemptNumber);

    int _currentLevelIndex = -1;
    int _attemptNumber = 1;
};

}
