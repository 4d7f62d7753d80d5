#pragma once

#include "metagame/progression/data_persistable.h"
#include "metagame/streak/winning_streak_configuration.h"

namespace Tumbletile
{

class WinningStreakTierAndTimeBehaviour;

/// The winning streak as the game sees it, whichever rule is configured. `DataManager` owns it, and makes it after the
/// goods have been loaded.
class WinningStreakController : public Tracked, public IDataPersistable
{
public:
    explicit WinningStreakController(Ref<WinningStreakConfiguration> configuration);

    int CurrentWinningStreak() const { return _behaviour->GetCurrentWinningStreak(); }
    Sprite CurrentCrownSpriteFront() const { return _behaviour->GetCrownSpriteFront(CurrentWinningStreak()); }
    Sprite CurrentCrownSpriteBack() const { return _behaviour->GetCrownSpriteBack(CurrentWinningStreak()); }
    float CurrentFillBarProgress() const { return _behaviour->GetFillBarProgress(); }
    Ref<TutorialStep> StreakInfoTutorialStep() const;
    const Ref<AWinningStreakBehaviour>& WinningStreakBehaviour() const { return _behaviour; }

    /// Empty when another rule is configured.
    Ref<WinningStreakTierAndTimeBehaviour> TierBehaviour() const;

    bool IsActive(int globalLevelIndex) const;

    /// A collectable or a streak that is not configured is reported, and gives 0.
    int GetAmountByStreak(int streakProgress, const Ref<Collectable>& collectable) const;
    std::vector<CollectableGameplayData> GetStreakCollectables(int levelIndex) const;

    void SubscribeToLevelWonEvent();

    /// Both save. This one returns the new streak.
    int IncreaseStreak();
    void ResetStreak();

    void Save() override { _behaviour->Save(); }
    void Load() override { _behaviour->Load(); }

private:
    void OnLevelWonCallback();

    Ref<WinningStreakConfiguration> _configuration;
    Ref<AWinningStreakBehaviour> _behaviour;
};

}
