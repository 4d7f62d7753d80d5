#pragma once

#include "metagame/config/value_assets.h"

namespace Tumbletile
{

class LevelRuntimeData;

/// Decides whether a won level gets the goal-reached banner.
class AGoalReachedBehaviour : public DataAsset
{
public:
    /// Remote configuration can switch the banner off.
    AssetBoolValue goalReachedConfig;

    AssetBoolValue& GoalReachedConfig() { return goalReachedConfig; }
    const AssetBoolValue& GoalReachedConfig() const { return goalReachedConfig; }

    virtual bool ShouldShowGoalReached(const LevelRuntimeData& levelData) const = 0;
    virtual bool ShouldShowFirstTry() const = 0;
};

}
