#pragma once

#include "analytics/api/parameter.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/level/lose_type.h"
#include "metagame/progression/level_data_for_skill.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tumbletile
{

class LevelRuntimeData;

/// The contract between the meta-game and a puzzle. The puzzle answers through `DataManager::OnLevelWon` or
/// `OnLevelLost`, and then `OnLevelVisualyCompleted` when its end animation is over.
class AGameplayManager : public SingletonBehaviourWithGet<AGameplayManager>
{
public:
    /// The most stars that a won level gives.
    static constexpr int MostStars = 3;

    /// Once for each attempt. Booster 1 is the lightning bolt and booster 2 the extra time. The callback must be called
    /// exactly once, when the player may play; it starts the countdown.
    virtual void OpenLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, bool isRestart, bool booster1Active,
                           bool booster2Active, std::function<void()> onAnimationFinishedAndGameCanStart) = 0;

    /// No move may be accepted from here on.
    virtual void OnTimerRunsOut() = 0;

    /// The revive has been counted and its time granted. The callback restarts the countdown.
    virtual void Revive(bool usingCoins, int timeRunsOutRevivesUsed, LoseType type,
                        std::function<void()> onReviveVisualyCompleted) = 0;
    virtual void CloseLevel() = 0;

    /// Until this is true, the times of the levels in the tracking range are gathered for `CalculateSkill`.
    virtual bool SkillCalculated() const = 0;
    virtual int GetMaximumTrackingLevelForSkillCategorization() const = 0;
    virtual int GetMinimumTrackingLevelForSkillCategorization() const = 0;
    virtual void CalculateSkill(const std::vector<LevelDataForSkill>& levelDataForSkillCategorization) = 0;
    virtual std::string GetPlayerSkill() const = 0;

    /// On every change of the countdown, and in every frame.
    virtual void UpdateTimer(float timeRemaining, bool isFrozen, float frozenCurrentDuration,
                             int frozenMaxDuration) = 0;
    virtual bool LevelIsAboveCompletionThreshold() const = 0;

    /// Undo, magnet, shuffle and freeze. Each has been paid for and counted, and the countdown is frozen already.
    virtual void ApplyPowerUp2() = 0;
    virtual void ApplyPowerUp1() = 0;
    virtual void ApplyPowerUp3() = 0;
    virtual void ApplyFreezePowerUp() = 0;

    /// In seconds.
    virtual int GetExtraTimeToAddForReviveUsingRewarded() const;

    /// Appended to the level's analytics events.
    virtual Parameters GetOpenLevelExtraParameters() const { return {}; }
    virtual Parameters GetLevelEndExtraParameters() const { return {}; }

    /// Multiplies the level's time limit.
    virtual float GetLevelMultiplierBasedOnSkill() const { return 1; }
    virtual float GetBotsMultiplierForTournament() const { return 1; }
    virtual int CalculateStars(const LevelRuntimeData& currentLevelRuntimeData) const;
    virtual int GetWisdomPoints() const { return 0; }

    void OnUserClickedToSeeRewardedVideoAnalytic(std::string originForAnalytics) const;
    void OnRewardedAdShowAnalytic(std::string originForAnalytics) const;
    void OnRewardedAdClosedAnalytic(std::string originForAnalytics, bool isFastRewarded) const;

    /// Three with 60 % of the time left, two with 30 %, and else one.
    static int CalculateStarsBasedOnTimeRemaining(const LevelRuntimeData& currentLevelRuntimeData);

protected:
    int _extraTimeForReviveAboveLevelCompletionThreshold = 45;
    int _extraTimeForReviveBelowLevelCompletionThreshold = 15;
};

}
