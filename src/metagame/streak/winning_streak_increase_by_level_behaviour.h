#pragma once

#include "metagame/streak/winning_streak_behaviour.h"

namespace Tumbletile
{

/// The plain streak: one step for each won level up to a maximum, and back to nothing on giving up.
class WinningStreakIncreaseByLevelBehaviour : public AWinningStreakBehaviour
{
public:
    void Initialize() override { _data = {}; }
    int GetCurrentWinningStreak() const override { return _data.currentWinningStreak; }
    void IncreaseStreak() override;
    void ResetStreak() override { _data = {}; }
    void Save() override;
    void Load() override;
    float GetFillBarProgress() const override;
    std::vector<CollectableGameplayData> GetStreakCollectables(bool isActive, int levelIndex) const override;

    void Fields(JsonFields& field);

private:
    struct WinningStreakData
    {
        int currentWinningStreak = 0;

        void Fields(JsonFields& field);
    };

    // Before the streak unlocks, one level shows each of its collectables.
    int _unlockStreak1Collectable = 0;
    int _firstStreak1CollectableAmount = 0;
    int _unlockStreak2Collectable = 0;
    int _firstStreak2CollectableAmount = 0;

    WinningStreakData _data;
};

}
