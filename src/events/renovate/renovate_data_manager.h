#pragma once

#include "challenges/core/stored_challenge_data_manager.h"
#include "runtime/date_time.h"
#include "runtime/ordered_map.h"
#include "runtime/rounding.h"

#include <functional>

namespace Tumbletile
{

struct DynamicLevelActivation;
class RenovateProperties;

enum class RenovateState
{
    LevelNotReached,
    StartingOffset,
    Active,
    Cooldown,
};

/// The tools of one renovation step.
struct RenovateTierStepSaveData
{
    int stepType = 0;
    /// May pass the requirement.
    int currentAmount = 0;
    int requiredAmount = 0;
    bool claimed = false;

    void Fields(JsonFields& field);
};

/// The player's tier and the steps of every tier reached in this period.
struct RenovateTierSaveData
{
    int tierNumber = 0;
    std::vector<RenovateTierStepSaveData> stepData;

    /// True for an empty list.
    bool AreAllTierStepsComplete() const;
    void Fields(JsonFields& field);
};

/// What is stored of the renovate event.
struct RenovateDataClass : ChallengeData
{
    bool waitingStart = false;
    bool firstTimeOfTheWeek = false;
    bool forceOpenView = false;
    /// The player started this period and its end has not been dealt with yet.
    bool isExpired = false;
    std::optional<RenovateTierSaveData> tierSave;
    int currentAnalyticsStep = 0;
    /// The midnight on which the player first reached the event: the anchor of its day cycle.
    DateTime properActivationDate;
    bool eventActivated = false;
    int amountOfTimesActivated = 0;
    RenovateState state = RenovateState::LevelNotReached;
    std::int64_t dateStateUpdated = 0;
    int lastEventIndex = 0;
    std::optional<std::string> selectedEvent;
    std::optional<std::string> lastSelectedEvent;
    /// Not stored: the state, or the date on which it began, was one that the event cannot have.
    bool stateDamaged = false;
    bool dateStateDamaged = false;

    void Fields(JsonFields& field);
    /// A state past the known ones, or a date of the state that no clock could have written, waits for
    /// `RenovateDataManager::MendDamagedState`.
    void HoldDates(RangeCheck& range);
};

/// Keeps the renovate event's record: its steps, its flags, its state and its theme. Each change that matters saves
/// the whole record. It also remembers, in memory only, how many tools each step showed when the player last looked.
class RenovateDataManager final : public StoredChallengeDataManager<RenovateDataClass>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "RENOVATE_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<RenovateDataManager> Get();

    /// The event's settings, whose tiers give each step type its requirement.
    using Settings = std::function<const RenovateProperties&()>;

    explicit RenovateDataManager(Settings settings);

    void Load() override;

    bool GetIsExpired() const { return _record.isExpired; }
    void SetIsExpired(bool expired) { Store(_record.isExpired, expired); }
    bool GetWaitingStart() const { return _record.waitingStart; }
    void SetWaitingStart(bool waiting) { Store(_record.waitingStart, waiting); }
    bool GetForceOpenView() const { return _record.forceOpenView; }
    void SetForceOpenView(bool force) { Store(_record.forceOpenView, force); }
    bool GetFirstTimeOfTheWeek() const { return _record.firstTimeOfTheWeek; }
    void SetFirstTimeOfTheWeek(bool first) { Store(_record.firstTimeOfTheWeek, first); }
    void IncreaseAmountOfTimesActivated()
    {
        Store(_record.amountOfTimesActivated, AddSaturated(_record.amountOfTimesActivated, 1));
    }
    int GetAmountOfTimesActivated() const { return _record.amountOfTimesActivated; }
    bool GetEventActivated() const { return _record.eventActivated; }
    /// Sets the anchor to `now` the first time.
    DateTime GetProperActivationDate(DateTime now) { return FixedActivationDate(now); }
    /// Not saved.
    int GetCurrentAnalyticsStep() const { return _record.currentAnalyticsStep; }
    void SetCurrentAnalyticsStep(int step) { _record.currentAnalyticsStep = step; }

    /// Not saved: the caller's next save stores it.
    RenovateState UpdateState(const DynamicLevelActivation& settings, DateTime currentDate);
    RenovateState GetState() const { return _record.state; }
    /// Where the stored state or its date were damaged, takes them from the cycle that counts from the player's first
    /// activation, so that a room begun in this period stays in it: active, or resting, as the cycle is `now`, since
    /// the day on which that part of the cycle began. Saves when it changed anything.
    void MendDamagedState(const DynamicLevelActivation& settings, DateTime now);
    int GetDaysInSameState(DateTime currentDate) const;

    // Themes; none of these saves.
    std::string GetSelectedEvent() const { return _record.selectedEvent.value_or(""); }
    void SetSelectedEvent(std::string name) { _record.selectedEvent = std::move(name); }
    std::string GetLastSelectedEvent() const { return _record.lastSelectedEvent.value_or(""); }
    int GetLastEventIndex() const { return _record.lastEventIndex; }
    void SetLastEventIndex(int index) { _record.lastEventIndex = index; }

    // Tiers and steps.
    RenovateTierSaveData& GetCurrentTierData();
    void SetTierData(RenovateTierSaveData tier);
    void SetTier(int tier) { GetCurrentTierData().tierNumber = tier; }
    void IncreaseTier();
    RenovateTierStepSaveData& GetStepData(int step);
    void IncreaseStepAmount(int step, int amount);
    int GetAmountOfStep(int step) const;
    /// Throws for a step without a record.
    void SetStepAsClaimed(int step);
    /// The live map of step type to the amount the player has seen.
    OrderedMap<int, int>& GetPreviousTierStepAmounts() { return _stepIndexWithPreviousAmount; }
    void SyncTierDataWithPrevStepAmount();
    void SyncStepPreviousAmountWithCurrentAmount(int step);

    // For the test menu.
    void AddFive();
    void CompleteSteps();

protected:
    /// A step's requirement is the one its tier gives it; its tools stop short of what one level can drop past it; the
    /// tier is the highest that holds steps, or past the last once the room is finished.
    void HoldToSettings(RenovateDataClass& record, RangeCheck& range) override;

private:
    /// Holds the list of steps to the records that the game has written by the tier: one for each step of every tier
    /// reached, in order.
    static void HoldStepsToTier(RenovateTierSaveData& tier, const RenovateProperties& settings, RangeCheck& range);
    RenovateTierStepSaveData* Find(int step);
    RenovateTierStepSaveData& Make(int step, int amount);

    /// Throws for a step type that no tier holds.
    int RequiredAmountOf(int stepType) const;

    Settings _settings;
    OrderedMap<int, int> _stepIndexWithPreviousAmount;
};

}
