#pragma once

#include "scenes/results/a_goal_reached_behaviour.h"

namespace Tumbletile
{

/// Celebrates only a level that was won at the first attempt, without a revive.
class GoalReachedOneAttemptZeroRevivesBehaviour final : public AGoalReachedBehaviour
{
public:
    bool ShouldShowGoalReached(const LevelRuntimeData& levelData) const override;
    bool ShouldShowFirstTry() const override { return true; }
};

/// Celebrates every win alike.
class GoalReachedOnEveryRunButNotFirstTryBehaviour final : public AGoalReachedBehaviour
{
public:
    bool ShouldShowGoalReached(const LevelRuntimeData&) const override { return GoalReachedConfig().boolValue; }
    bool ShouldShowFirstTry() const override { return false; }
};

}
