#pragma once

#include "metagame/level/level_runtime_information.h"
#include "metagame/level/lose_type.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tumbletile
{

class CollectableData;
class TimeManager;

/// The record of one level attempt. The data hub makes it when a level opens and disposes of it when the player leaves;
/// the puzzle, the HUD and the screens share it meanwhile.
class LevelRuntimeData
{
public:
    using UpdateTimer =
        std::function<void(float timeRemaining, bool isFrozen, float frozenCurrentDuration, int frozenMaxDuration)>;
    using TimeCalculator = std::function<int(int defaultSeconds)>;
    using CollectablesProvider = std::function<std::vector<CollectableData>(int globalLevelIndex)>;

    /// Resets the countdown, which must outlive the record, to the adjusted time. `updateTimer` may be empty.
    LevelRuntimeData(int globalLevelIndex, LevelRuntimeInformation levelRuntimeInformation, TimeManager& timeManager,
                     const TimeCalculator& timeRemainingCalculator, const CollectablesProvider& getCollectablesForLevel,
                     UpdateTimer updateTimer);

    /// The player's level number, counted from 1.
    int globalLevelIndex = 0;
    bool levelWon = false;
    /// The seconds granted for this attempt.
    int adjustedLevelTime = 0;
    /// -1 until the level is won.
    int stars = -1;
    /// Why the attempt was last lost. A revive leaves it as it is.
    LoseType loseType = LoseType::None;

    int powerUp1UseCount = 0;
    int powerUp2UseCount = 0;
    int powerUp3UseCount = 0;
    int freezeUseCount = 0;
    int coinsSpent = 0;

    int totalTimeRunsOutRevivesUsed = 0;
    /// "After step 1" counts the revives accepted after the player had first pressed close on the offer.
    int timeIsUpRevivesUsedAfterStep1 = 0;
    int timeIsUpRevivesCountUsingCoins = 0;
    int timeIsUpRevivesCountUsingRewardedVideo = 0;
    int timeIsUpReviveRewardedVideoAvailable = 0;

    int totalNoMoreMovesRevivesUsed = 0;
    int noMoreMovesRevivesUsedAfterStep1 = 0;
    int noMoreMovesRevivesCountUsingCoins = 0;
    int noMoreMovesRevivesCountUsingRewardedVideo = 0;
    int noMoreMovesReviveRewardedVideoAvailable = 0;

    const LevelRuntimeInformation& GetRuntimeInformation() const { return _levelRuntimeInformation; }
    bool LevelIsEndless() const { return _levelRuntimeInformation.isEndless; }
    int LevelIndexInProgression() const { return _levelRuntimeInformation.indexInProgression; }
    const std::string& LevelHashCode() const { return _levelRuntimeInformation.hashcode; }
    int LevelDefaultLevelTimeDuration() const { return _levelRuntimeInformation.defaultLevelTimeDuration; }
    int TotalRevives() const { return totalNoMoreMovesRevivesUsed + totalTimeRunsOutRevivesUsed; }
    float TimeRemaining() const;

    /// The seconds played, including revive time that was used up before a later time-out.
    float CompletionTime() const;

    void UpdatePowerUp1Count() { ++powerUp1UseCount; }
    void UpdatePowerUp2Count() { ++powerUp2UseCount; }
    void UpdatePowerUp3Count() { ++powerUp3UseCount; }
    void UpdateFreezeCount() { ++freezeUseCount; }
    void UpdateCoinsSpent(int itemCoinsCost) { coinsSpent += itemCoinsCost; }

    void UpdateTimeRunsOutRevivesCount() { ++totalTimeRunsOutRevivesUsed; }
    void UpdateTimeIsUpRevivesUsedAfterStep1() { ++timeIsUpRevivesUsedAfterStep1; }
    void UpdateTimeIsUpReviveCountUsingCoins() { ++timeIsUpRevivesCountUsingCoins; }
    void UpdateTimeIsUpReviveCountUsingRewardedVideo() { ++timeIsUpRevivesCountUsingRewardedVideo; }
    void UpdateTimeIsUpRewardedVideoAvailable() { ++timeIsUpReviveRewardedVideoAvailable; }

    void UpdateNoMoreMovesRevivesCount() { ++totalNoMoreMovesRevivesUsed; }
    void UpdateNoMoreMovesRevivesUsedAfterStep1() { ++noMoreMovesRevivesUsedAfterStep1; }
    void UpdateNoMoreMovesReviveCountUsingCoins() { ++noMoreMovesRevivesCountUsingCoins; }
    void UpdateNoMoreMovesReviveCountUsingRewardedVideo() { ++noMoreMovesRevivesCountUsingRewardedVideo; }
    void UpdateNoMoreMovesRewardedVideoAvailable() { ++noMoreMovesReviveRewardedVideoAvailable; }

    /// Counts a revive under the present lose type.
    void CountRevive(bool usingCoins, bool userInitiallyPressedClose);
    void AddExtraTimeFromReviveToList(int time);

    /// The first win fixes the stars.
    void OnLevelWon(int starsEarned);
    void OnLevelLost(LoseType cause);
    void Reset() { loseType = LoseType::None; }

    std::vector<CollectableData> GetStartingCollectables() const;

    /// Those of which something has been collected.
    std::vector<CollectableData> GetCollectedCollectables(bool includeNonLosableItems) const;

    /// Of the same kind and icon variation. One that the level does not hold is reported, and counts 0.
    int GetCollectedCollectableAmount(const CollectableData& collectableData) const;

    /// Of the same kind, in any icon variation.
    int GetGroupCollectedCollectableAmount(const CollectableData& collectableData) const;
    void OnCollectCollectable(const CollectableData& collectableData, int amount);

    /// Shares the countdown and the lists with this record, but does not listen to the countdown.
    std::shared_ptr<LevelRuntimeData> Clone() const;

    /// Stops relaying the countdown.
    void Dispose();

    std::string ToString() const;

private:
    struct Lists;
    class TimerRelay;

    CollectableData* FindCollectable(const CollectableData& collectableData) const;

    LevelRuntimeInformation _levelRuntimeInformation;
    TimeManager* _timeManager;
    std::shared_ptr<Lists> _lists;
    std::shared_ptr<TimerRelay> _timerRelay;
};

}
