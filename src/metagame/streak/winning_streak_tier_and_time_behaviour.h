#pragma once

#include "metagame/rewards/base_reward.h"
#include "metagame/streak/winning_streak_behaviour.h"
#include "runtime/event.h"

#include <utility>

namespace Tumbletile
{

class BaseTimerController;

/// One tier of the streak: the counted wins that it needs.
struct WinningStreakTierUnlockActiveTime
{
    int levelsToUnlock = 0;

    void Fields(JsonFields& field);
};

/// The streak in tiers: wins in a row complete a tier, whose reward puts collectables into levels for a while.
class WinningStreakTierAndTimeBehaviour : public AWinningStreakBehaviour
{
public:
    /// Streak, tiers and progress are all back at 0.
    Event<> OnStreakResetCompletely;

    /// The reward ran out, and the completed tiers remain.
    Event<int> OnCurrentWinningStreakReset;

    void Initialize() override;
    int GetCurrentWinningStreak() const override;
    void IncreaseStreak() override;
    void ResetStreak() override;
    void Save() override;
    void Load() override;
    float GetFillBarProgress() const override;
    std::vector<CollectableGameplayData> GetStreakCollectables(bool isActive, int levelIndex) const override;

    /// Counts down the reward time.
    const Ref<BaseTimerController>& StreakTimer() const { return _streakTimer; }

    /// Also the index of the tier in progress.
    int GetTierCompleted() const { return _data.tierCompleted; }
    bool AllTiersCompleted() const { return _data.tierCompleted >= GetMaxStreak(); }
    int GetCurrentLevelProgress() const { return _data.currentLevelProgress; }
    int GetLevelsToUnlock(int tier) const { return _tiers.at(tier).levelsToUnlock; }

    /// The counted wins, and how many the tier in progress needs. Throws when all tiers are completed.
    std::pair<int, int> GetCurrentNumberOfLevelsToAdvanceTier() const;

    /// A tier's reward in minutes, and the wins that it needs.
    std::pair<int, int> GetTierRewardTimeAndRequirementsForTexts(int tier) const;

    bool GetActivationPopupAlreadyShown() const { return _data.activationPopupShowed; }

    /// Stored at once: a game that ends before the data hub's next save must not announce the streak again.
    void SetActivationPopupAlreadyShown();

    // None of the following saves.

    /// Makes the next win count.
    void CompleteHiddenLevelsOnUnlock() { _completedHiddenLevels = _noOfHiddenLevelsToShowPopup; }
    void ResetLevelsProgress() { _data.currentLevelProgress = 0; }

    void DebugResetLevelsProgress() { ResetLevelsProgress(); }
    void DebugResetCompletely(bool includeActivation);
    bool DebugWillShowActivationPopupOnNextWin() const;

    void Fields(JsonFields& field);

private:
    struct WinningStreakData
    {
        int currentWinningStreak = 0;
        int currentLevelProgress = 0;
        int tierCompleted = 0;
        bool activationPopupShowed = false;

        void Fields(JsonFields& field);
    };

    void CountWin();
    void ResetCompletelyOrCurrentWinningStreak();

    std::vector<WinningStreakTierUnlockActiveTime> _tiers;

    /// One for each tier. Its first content is the time of the streak item, in minutes.
    RewardList _tierRewards;

    /// In each launch, so many wins pass before any is counted; the last of them announces the streak.
    int _noOfHiddenLevelsToShowPopup = 5;
    int _completedHiddenLevels = 0;
    WinningStreakData _data;
    Ref<BaseTimerController> _streakTimer;
};

}
