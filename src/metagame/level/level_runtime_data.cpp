/*
 * Keeps the record of one level attempt: its time limit, result, revives and collectables.
 * Creating a record resets the shared countdown and, if a listener is given, relays every later
 * change to it. Time is read live from the countdown, so a record holds no clock of its own.
 * Clones share the lists of collectables and revive times with their source but not the relay.
 */
#include "metagame/level/level_runtime_data.h"

#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/timers/time_manager.h"

#include <algorithm>
#include <numeric>

namespace Tumbletile
{

/// What a record shares with its clones.
struct LevelRuntimeData::Lists
{
    // Amounts collected through one record show up in its clones as well.
    std::vector<CollectableData> collectables;
    std::vector<int> extraTimeAddedFromRevives;
};

/// Passes each change of the countdown on, with all four of its values.
class LevelRuntimeData::TimerRelay : public Tracked
{
public:
    // Holds the countdown by reference, so the time manager must outlive the relay.
    TimerRelay(TimeManager& timer, UpdateTimer updateTimer) : _timer(timer), _updateTimer(std::move(updateTimer))
    {
        // Both events lead to the same method, since a change of either the time or the freeze
        // calls for the full set of values.
        _timer.OnTimeRemainingChangeEvent.Add(this, &TimerRelay::Relay);
        _timer.OnFreezeStateChange.Add(this, &TimerRelay::Relay);
    }

private:
    void Relay() const
    {
        _updateTimer(_timer.TimeRemaining(), _timer.Frozen(), _timer.FrozenCurrentDuration(),
                     TimeManager::FrozenMaxDuration);
    }

    TimeManager& _timer;
    UpdateTimer _updateTimer;
};

LevelRuntimeData::LevelRuntimeData(int globalLevelIndex, LevelRuntimeInformation levelRuntimeInformation,
                                   TimeManager& timeManager, const TimeCalculator& timeRemainingCalculator,
                                   const CollectablesProvider& getCollectablesForLevel, UpdateTimer updateTimer)
    : globalLevelIndex(globalLevelIndex),
      _levelRuntimeInformation(std::move(levelRuntimeInformation)),
      _timeManager(&timeManager),
      _lists(std::make_shared<Lists>())
{
    adjustedLevelTime = timeRemainingCalculator(LevelDefaultLevelTimeDuration());
    // The countdown is reset before the relay subscribes, so the listener does not hear of the
    // reset itself.
    timeManager.ResetTimer(adjustedLevelTime);
    if (updateTimer)
        _timerRelay = std::make_shared<TimerRelay>(timeManager, std::move(updateTimer));
    _lists->collectables = getCollectablesForLevel(globalLevelIndex);
}

float LevelRuntimeData::TimeRemaining() const
{
    return _timeManager->TimeRemaining();
}

float LevelRuntimeData::CompletionTime() const
{
    // The countdown forgets its extra time when it runs out, so only the last revive is part of its elapsed time.
    const auto& extraTimes = _lists->extraTimeAddedFromRevives;
    // With revives of 45 and then 15 seconds, 45 is added and the 15 is left to the elapsed time.
    // The check for an empty list is needed because end() - 1 is not valid there.
    const int usedUp = extraTimes.empty() ? 0 : std::accumulate(extraTimes.begin(), extraTimes.end() - 1, 0);
    return _timeManager->TotalTimeElapsed() + static_cast<float>(usedUp);
}

// Relies on loseType, so OnLevelLost must have run first. One revive raises the total for its
// cause and the counter for its way of paying, plus a third if the player had first pressed close.
// Any other cause counts nothing.
void LevelRuntimeData::CountRevive(bool usingCoins, bool userInitiallyPressedClose)
{
    if (loseType == LoseType::TimeRunsOut)
    {
        UpdateTimeRunsOutRevivesCount();
        if (userInitiallyPressedClose)
            UpdateTimeIsUpRevivesUsedAfterStep1();
        if (usingCoins)
            UpdateTimeIsUpReviveCountUsingCoins();
        else
            UpdateTimeIsUpReviveCountUsingRewardedVideo();
    }
    else if (loseType == LoseType::NoMoreMoves)
    {
        UpdateNoMoreMovesRevivesCount();
        if (userInitiallyPressedClose)
            UpdateNoMoreMovesRevivesUsedAfterStep1();
        if (usingCoins)
            UpdateNoMoreMovesReviveCountUsingCoins();
        else
            UpdateNoMoreMovesReviveCountUsingRewardedVideo();
    }
}

void LevelRuntimeData::AddExtraTimeFromReviveToList(int time)
{
    _lists->extraTimeAddedFromRevives.push_back(time);
}

void LevelRuntimeData::OnLevelWon(int starsEarned)
{
    levelWon = true;
    // The value -1 means not rated yet, so a repeated call keeps the first rating.
    if (stars == -1)
        stars = starsEarned;
}

void LevelRuntimeData::OnLevelLost(LoseType cause)
{
    levelWon = false;
    loseType = cause;
}

std::vector<CollectableData> LevelRuntimeData::GetStartingCollectables() const
{
    return _lists->collectables;
}

std::vector<CollectableData> LevelRuntimeData::GetCollectedCollectables(bool includeNonLosableItems) const
{
    // A copy, so the filter does not remove anything from the shared list.
    auto collected = _lists->collectables;
    std::erase_if(collected, [&](const CollectableData& entry) {
        // An entry with nothing collected is dropped in either case; one that cannot be lost stays
        // only if the caller asks for it.
        return entry.AmountCollected() <= 0 || !(includeNonLosableItems || entry.losableItem);
    });
    return collected;
}

// Counts a single icon variation. A collectable that the level does not have is reported and gives
// 0, without throwing to the caller.
int LevelRuntimeData::GetCollectedCollectableAmount(const CollectableData& collectableData) const
{
    if (const CollectableData* entry = FindCollectable(collectableData))
        return entry->AmountCollected();

    const Exception error(
        "Requested to get a collectable that is not in the list of the current runnning collectibles in Level");
    Debug::LogHandledException(HandledException(error, typeid(*this)));
    return 0;
}

// Adds up all icon variations: 2 of one and 3 of another give 5, where the method above gives 2 or
// 3. No match gives 0 without a report.
int LevelRuntimeData::GetGroupCollectedCollectableAmount(const CollectableData& collectableData) const
{
    int amount = 0;
    for (const CollectableData& entry : _lists->collectables)
    {
        if (entry.IsSameCollectable(collectableData.GetCollectableDefinition()))
            amount += entry.AmountCollected();
    }
    return amount;
}

void LevelRuntimeData::OnCollectCollectable(const CollectableData& collectableData, int amount)
{
    if (CollectableData* entry = FindCollectable(collectableData))
        entry->CollectAmount(amount);
    else
        Debug::LogException(
            Exception(Format("OnCollectCollectable: {0}, amount: {1}", collectableData.Name(), amount)));
}

// Both the definition and the icon variation must match. The pointer leads into the shared list,
// so a change made through it is seen by the clones, and it must not be kept once the list may
// have been resized.
CollectableData* LevelRuntimeData::FindCollectable(const CollectableData& collectableData) const
{
    const auto found = std::ranges::find_if(_lists->collectables, [&](const CollectableData& entry) {
        return entry.IsSameCollectable(collectableData.GetCollectableDefinition()) &&
               entry.IconVariationIndex == collectableData.IconVariationIndex;
    });
    return found == _lists->collectables.end() ? nullptr : &*found;
}

std::shared_ptr<LevelRuntimeData> LevelRuntimeData::Clone() const
{
    auto clone = std::make_shared<LevelRuntimeData>(*this);
    // The copied pointer would keep the relay alive after the source is disposed of, and the
    // listener with it.
    clone->_timerRelay.reset();
    return clone;
}

void LevelRuntimeData::Dispose()
{
    // Lets go of the relay only; the record's values and lists stay readable.
    _timerRelay.reset();
}

std::string LevelRuntimeData::ToString() const
{
    std::string collectables;
    for (const CollectableData& entry : _lists->collectables)
        collectables += entry.ToString();
    return Format("{0}, {1}", _levelRuntimeInformation.ToString(), "Collectables: [" + collectables + "]");
}

}
