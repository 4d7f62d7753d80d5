/*
 * Allows the goal-reached celebration when the configured flag is on, no revive was used and the
 * attempt number is exactly 1.
 */
#include "scenes/results/goal_reached_behaviours.h"

#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"

namespace Tumbletile
{

bool GoalReachedOneAttemptZeroRevivesBehaviour::ShouldShowGoalReached(const LevelRuntimeData& levelData) const
{
    return GoalReachedConfig().boolValue && levelData.TotalRevives() == 0 &&
           DataManager::Get()->GetLevelAttemptData().AttemptNumber() == 1;
}

}
