/*
 * Puts one interface over whichever streak rule is configured, and adds the unlock level, the
 * saving and the tutorial flag. The count itself lives in `_behaviour`. Construction initializes
 * the rule but does not load it, so `Load` is a separate step. The tutorial flag follows wins only
 * after `SubscribeToLevelWonEvent`.
 */
#include "metagame/streak/winning_streak_controller.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "level_hud/tutorial/tutorial_step.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"

#include <algorithm>

namespace Tumbletile
{

// `_behaviour` is read from the member because the parameter has been moved from by then. This
// relies on `_configuration` being declared before `_behaviour`.
WinningStreakController::WinningStreakController(Ref<WinningStreakConfiguration> configuration)
    : _configuration(std::move(configuration)), _behaviour(_configuration->winningStreakBehaviour)
{
    _behaviour->Initialize();
}

Ref<TutorialStep> WinningStreakController::StreakInfoTutorialStep() const
{
    return *_configuration->streakInfoTutorialStep;
}

Ref<WinningStreakTierAndTimeBehaviour> WinningStreakController::TierBehaviour() const
{
    return _behaviour.As<WinningStreakTierAndTimeBehaviour>();
}

bool WinningStreakController::IsActive(int globalLevelIndex) const
{
    return _configuration->isEnabled && globalLevelIndex >= _configuration->unlockLevel;
}

int WinningStreakController::GetAmountByStreak(int streakProgress, const Ref<Collectable>& collectable) const
{
    try
    {
        const auto& kinds = CollectablesManager::CollectablesDatabase()->streakCollectables;
        // The position among the database's collectables is also the index into the properties:
        // the second collectable at streak 2, with amounts {0, 1, 2, 3}, gives 2.
        const auto kind = std::ranges::find(kinds, collectable);
        if (kind == kinds.end())
        {
            throw Exception("You requested to get streak amount for a collectable that is not in the database. name: " +
                            collectable->Name());
        }
        return _configuration->streakProperties.at(kind - kinds.begin()).amountByStreak.at(streakProgress);
    }
    catch (const std::exception& error)
    {
        // Also reached when `at` throws, so a streak of 4 with amounts {0, 1, 2, 3} is logged and
        // gives 0.
        Debug::LogHandledException(HandledException(error, typeid(*this)));
        return 0;
    }
}

std::vector<CollectableGameplayData> WinningStreakController::GetStreakCollectables(int levelIndex) const
{
    return _behaviour->GetStreakCollectables(IsActive(levelIndex), levelIndex);
}

void WinningStreakController::SubscribeToLevelWonEvent()
{
    DuriRadiDurozavEventsManager::Get()->OnLevelWon.Add(this, &WinningStreakController::OnLevelWonCallback);
}

void WinningStreakController::OnLevelWonCallback()
{
    const bool justUnlocked = DataManager::Get()->GlobalLevelIndex() == _configuration->unlockLevel;
    // Assigned on each win, so a win at another level index clears the flag again.
    StreakInfoTutorialStep()->isTutorialStepRunning = justUnlocked;
}

int WinningStreakController::IncreaseStreak()
{
    _behaviour->IncreaseStreak();
    Save();
    // Read back from the rule, because a win need not raise the streak: it may be at its maximum,
    // or still counting toward a tier.
    return CurrentWinningStreak();
}

void WinningStreakController::ResetStreak()
{
    _behaviour->ResetStreak();
    Save();
}

}
