/*
 * Loads, checks and changes the stored record of the event. Stored numbers are first held to what
 * the settings and the enum allow; Load then drops steps that the settings don't know and fills
 * the in-memory map of amounts the player has seen. During play, UpdateState moves the state on by
 * days, while the step methods look a record up by step type, make it if need be, and save. A
 * damaged state or date is only flagged while the record is checked, and MendDamagedState settles
 * it later from the day cycle. The seen amounts are not part of the stored fields, so a load
 * starts them afresh.
 */
#include "events/renovate/renovate_data_manager.h"

#include "events/cycle/dynamic_level_activation.h"
#include "events/renovate/renovate_properties.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/storage/stored_json.h"
#include "runtime/exception.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile
{

// The strings are the keys in the stored record: changing one cuts existing saves off from that
// value, while the members can be renamed freely.
void RenovateTierStepSaveData::Fields(JsonFields& field)
{
    field("stepType", stepType);
    field("currentAmount", currentAmount);
    field("requiredAmount", requiredAmount);
    field("claimed", claimed);
}

// Goes by the claimed flags, not the amounts: a step at 10 of 10 that is still unclaimed gives
// false. The list also holds the steps of earlier tiers, so an unclaimed one there counts too.
bool RenovateTierSaveData::AreAllTierStepsComplete() const
{
    return std::ranges::all_of(stepData, &RenovateTierStepSaveData::claimed);
}

// The state is checked as a number, because a stored number need not match an enumerator. The
// bounds are the first and last enumerators, so a state added after Cooldown needs the upper bound
// moved with it. The local copy is used for the check alone; a damaged state becomes
// LevelNotReached until it is mended.
void RenovateDataClass::HoldDates(RangeCheck& range)
{
    ChallengeData::HoldDates(range);
    auto known = static_cast<int>(state);
    stateDamaged = range("RenovateState", known, static_cast<int>(RenovateState::LevelNotReached),
                         static_cast<int>(RenovateState::Cooldown));
    if (stateDamaged)
        state = RenovateState::LevelNotReached;
    dateStateDamaged = range.Date("DateStateUpdated", dateStateUpdated, 0);
}

void RenovateTierSaveData::Fields(JsonFields& field)
{
    field("tierNumber", tierNumber);
    field("stepData", stepData);
}

// Names the base record's members here as well, such as the end time and the completed flag. Some
// keys differ from their members: isExpired is stored as ShouldShowExpired.
void RenovateDataClass::Fields(JsonFields& field)
{
    field("EventEndTime", eventEndTime);
    field("FirstTimeShowing", firstTimeShowing);
    field("WaitingStart", waitingStart);
    field("IsCompleted", isCompleted);
    field("FirstTimeOfTheWeek", firstTimeOfTheWeek);
    field("ForceOpenView", forceOpenView);
    field("ShouldShowExpired", isExpired);
    field("TierSave", tierSave);
    field("CurrentAnalyticsStep", currentAnalyticsStep);
    field("ProperActivationDate", properActivationDate);
    field("EventActivated", eventActivated);
    field("AmountOfTimesActivated", amountOfTimesActivated);
    field("RenovateState", state);
    field("DateStateUpdated", dateStateUpdated);
    field("LastEventIndex", lastEventIndex);
    field("SelectedEvent", selectedEvent);
    field("LastSelectedEvent", lastSelectedEvent);
}

Ref<RenovateDataManager> RenovateDataManager::Get()
{
    return FindOnce<RenovateDataManager>();
}

// The settings are kept as a function and asked for at each use, so no reference to one set of
// properties is held here.
RenovateDataManager::RenovateDataManager(Settings settings)
    : StoredChallengeDataManager(KEY_FOR_SAVE), _settings(std::move(settings))
{
}

int RenovateDataManager::RequiredAmountOf(int stepType) const
{
    return _settings().GetStepBasedOnStepIndex(stepType).RequiredAmount;
}

// Settles the amounts first, then the tier number from the steps that have records, and last the
// list of steps, which depends on that number.
void RenovateDataManager::HoldToSettings(RenovateDataClass& record, RangeCheck& range)
{
    if (!record.tierSave)
        return;
    const RenovateProperties& settings = _settings();
    const std::vector<RenovateProperties::Tier>& tiers = settings.renovateTiers;
    const int last = settings.GetMaximumTierID();
    // Gives the index of the first tier that lists the step type, or nothing when no tier does.
    const auto tierOf = [&](int stepType) -> std::optional<int> {
        for (std::size_t index = 0; index < tiers.size(); ++index)
        {
            const auto& steps = tiers[index].Steps;
            if (std::ranges::find(steps, stepType, &RenovateProperties::Step::ItemType) != steps.end())
                return static_cast<int>(index);
        }
        return std::nullopt;
    };

    RenovateTierSaveData& tier = *record.tierSave;
    // A level gives each of its tools to a step still short of its requirement, so a step passes it by fewer tools
    // than a level can drop.
    const int mostOfALevel = std::max(static_cast<int>(settings.probabilities.size()) - 1, 0);
    int highest = 0;
    for (RenovateTierStepSaveData& step : tier.stepData)
    {
        // A step that no tier holds is dropped when the record is loaded.
        const std::optional<int> stepTier = tierOf(step.stepType);
        if (!stepTier)
            continue;
        highest = std::max(highest, *stepTier);
        const int required = settings.GetStepBasedOnStepIndex(step.stepType).RequiredAmount;
        // Both ends are the settings' number, so a record written under another requirement is out
        // of range.
        range("requiredAmount", step.requiredAmount, required, required);
        // With a requirement of 10 and five probabilities, a level can add 4 past the need, so 0
        // to 14 is allowed. The saturated sum keeps a huge requirement from overflowing.
        range("currentAmount", step.currentAmount, 0, AddSaturated(required, mostOfALevel), 0);
    }

    // A tier is advanced in the frame in which it is paid, and every step of the new tier gets its record then.
    const bool finished = record.isCompleted;
    // One past the last tier stands for a finished room: with tiers 0 to 3, a finished record
    // reaches 4, and any other starts from the highest tier that has a step record.
    int reached = finished ? last + 1 : highest;
    if (!finished && highest <= last)
    {
        const auto& steps = tiers.at(static_cast<std::size_t>(highest)).Steps;
        const bool paid = std::ranges::all_of(steps, [&](const RenovateProperties::Step& step) {
            return std::ranges::any_of(tier.stepData, [&](const RenovateTierStepSaveData& saved) {
                return saved.stepType == step.ItemType && saved.claimed;
            });
        });
        // A tier whose steps are all claimed means that the player stands in the next one. Tier 0
        // is left out, so a claimed start step alone does not move the player on.
        if (paid && highest > 0)
            reached = highest + 1;
    }
    range("tierNumber", tier.tierNumber, 0, finished ? last + 1 : last, std::min(reached, last + 1));
    // The number and the flag must agree: a tier past the last one is a finished room.
    if (tier.tierNumber > last)
        record.isCompleted = true;
    // Comes after the tier number is settled, since the expected list of steps is built from it.
    HoldStepsToTier(tier, settings, range);
}

// Builds the list of steps that the tier calls for and compares step types and order with it. A
// list that matches is left as it is, amounts and flags included; otherwise it is sorted, cleared
// of strays, filled up and sorted again.
void RenovateDataManager::HoldStepsToTier(RenovateTierSaveData& tier, const RenovateProperties& settings,
                                          RangeCheck& range)
{
    // A reset begins the first tier with no steps, and its start step is made when the room is first shown.
    if (tier.tierNumber == 0 && tier.stepData.empty())
        return;
    // The game writes a record for each step of every tier reached, in the tiers' order, as each tier is reached; the
    // steps of the tiers before the player's were all claimed.
    struct Written
    {
        int stepType;
        bool claimed;
    };
    std::vector<Written> written;
    // If the tiers hold steps {1}, {2, 3} and {4, 5}, tier 1 gives 1 as claimed and 2 and 3 as
    // open. For a finished room the limit stops at the last tier, and every step comes out
    // claimed.
    for (int index = 0; index <= std::min(tier.tierNumber, settings.GetMaximumTierID()); ++index)
    {
        for (const RenovateProperties::Step& step : settings.GetTierOptionsBasedOnIndex(index).Steps)
            written.push_back({.stepType = step.ItemType, .claimed = index < tier.tierNumber});
    }
    if (std::ranges::equal(tier.stepData, written, {}, &RenovateTierStepSaveData::stepType, &Written::stepType))
        return;

    // The game reads the first record of a step type. Any other (a repeat, or a record of a step not reached) is a
    // stray.
    const auto placeOf = [&](const RenovateTierStepSaveData& step, std::vector<int>& seen) {
        const bool repeat = std::ranges::find(seen, step.stepType) != seen.end();
        seen.push_back(step.stepType);
        const auto found = std::ranges::find(written, step.stepType, &Written::stepType);
        // The result is the step's index in the expected list, or the list's size for a stray.
        // With 1, 2, 3 expected, step 3 gives 2, while step 9 or a second step 3 gives 3. The
        // caller passes a fresh list of seen types for each pass.
        return repeat ? written.size() : static_cast<std::size_t>(found - written.begin());
    };
    // Each first record goes to its step's place, and the strays after them all.
    const auto sort = [&] {
        std::vector<int> seen;
        std::vector<std::pair<std::size_t, RenovateTierStepSaveData>> placed;
        // The move is just a cast at this point: the record is moved out when the pair is built,
        // after placeOf has read its type.
        for (RenovateTierStepSaveData& step : tier.stepData)
            placed.emplace_back(placeOf(step, seen), std::move(step));
        std::ranges::stable_sort(placed, {}, [](const auto& entry) { return entry.first; });
        tier.stepData.clear();
        for (auto& entry : placed)
            tier.stepData.push_back(std::move(entry.second));
    };
    const auto dropStrays = [&] {
        std::vector<int> seen;
        // The seen types are captured by reference, so copies of the predicate inside the
        // algorithm share one list.
        std::erase_if(tier.stepData,
                      [&](const RenovateTierStepSaveData& step) { return placeOf(step, seen) == written.size(); });
    };
    // A missing step is made as its tier made it, or as it was claimed in an earlier tier; the tools that it held in
    // the player's own tier are lost with it.
    const auto make = [&](std::size_t) {
        // Ignores the index and takes the first expected step without a record, so repeated calls
        // fill the gaps in order. At least one step must be missing, because the result is
        // dereferenced unchecked.
        const auto missing = std::ranges::find_if(written, [&](const Written& step) {
            return std::ranges::find(tier.stepData, step.stepType, &RenovateTierStepSaveData::stepType) ==
                   tier.stepData.end();
        });
        const int required = settings.GetStepBasedOnStepIndex(missing->stepType).RequiredAmount;
        return RenovateTierStepSaveData{.stepType = missing->stepType,
                                        .currentAmount = missing->claimed ? required : 0,
                                        .requiredAmount = required,
                                        .claimed = missing->claimed};
    };

    sort();
    // A list of the right length with a stray in place of a step that it lacks is noted as one that lacks the step.
    if (tier.stepData.size() == written.size())
        dropStrays();
    // With 1, 2, 3 expected and 1, 3, 9 stored, step 9 has been dropped by now, so the list is
    // seen to be one short.
    range.Entries("stepData", tier.stepData, written.size(), make);
    // A longer list can still hold strays here, such as 1, 3, 9, 9 where 1, 2, 3 is expected.
    // Dropping them opens the gaps that the loop below fills.
    dropStrays();
    while (tier.stepData.size() < written.size())
        tier.stepData.push_back(make(tier.stepData.size()));
    // Records made above are appended, so 1, 3, 2 still has to become 1, 2, 3.
    sort();
}

void RenovateDataManager::Load()
{
    // Cleared before the early return, so a record without a tier does not keep the amounts of the
    // one loaded before.
    _stepIndexWithPreviousAmount = {};
    StoredChallengeDataManager::Load();
    if (!_record.tierSave)
        return;
    // A step that no tier of the settings holds has no room to show it in.
    const auto unknown =
        std::ranges::remove_if(_record.tierSave->stepData, [this](const RenovateTierStepSaveData& step) {
            // The exception is the test: the lookup throws for a step type that no tier holds.
            try
            {
                RequiredAmountOf(step.stepType);
                return false;
            }
            catch (const InvalidOperationException&)
            {
                return true;
            }
        });
    if (!unknown.empty())
    {
        ReportDamagedRecord(KEY_FOR_SAVE, std::make_exception_ptr(ArgumentOutOfRangeException(
                                              Format("No tier holds step {0}", unknown.front().stepType))));
        _record.tierSave->stepData.erase(unknown.begin(), unknown.end());
    }
    // Seen amounts start equal to the stored ones, so nothing counts as newly gained right after a
    // load.
    for (const RenovateTierStepSaveData& step : _record.tierSave->stepData)
        _stepIndexWithPreviousAmount.TryAdd(step.stepType, step.currentAmount);
}

// Apart from leaving LevelNotReached, a call makes at most one move, dated to the current date.
// With 5 active and 2 resting days, a player who returns after 20 days goes from Active to
// Cooldown, and the rest is counted from the return.
RenovateState RenovateDataManager::UpdateState(const DynamicLevelActivation& settings, DateTime currentDate)
{
    // Taken once, before the first change, so that a fresh record passes the offset in its first call.
    const int days = GetDaysInSameState(currentDate);
    const auto change = [&](RenovateState state) {
        _record.state = state;
        _record.selectedEvent = "";
        _record.dateStateUpdated = currentDate.Ticks();
    };
    if (_record.state == RenovateState::LevelNotReached)
    {
        _record.lastSelectedEvent = "";
        _record.selectedEvent = "";
        _record.state = RenovateState::StartingOffset;
        _record.dateStateUpdated = currentDate.Ticks();
    }
    switch (_record.state)
    {
    case RenovateState::StartingOffset:
        if (days >= settings.offsetFromUnlockDays)
        {
            _record.lastSelectedEvent = "";
            change(RenovateState::Active);
        }
        break;
    case RenovateState::Active:
        if (days >= settings.durationDays)
        {
            // Must come before the change, which empties the selected theme.
            _record.lastSelectedEvent = _record.selectedEvent;
            change(RenovateState::Cooldown);
        }
        break;
    case RenovateState::Cooldown:
        // The last theme is kept here, so the new period can still tell which one came before it.
        if (days >= settings.coolDownDays)
            change(RenovateState::Active);
        break;
    case RenovateState::LevelNotReached:
        break;
    }
    return _record.state;
}

// Has to run before UpdateState, which would take the placeholder LevelNotReached for a new
// player's state and start over at the offset.
void RenovateDataManager::MendDamagedState(const DynamicLevelActivation& settings, DateTime now)
{
    if (!_record.stateDamaged && !_record.dateStateDamaged)
        return;
    const DateTime anchor = FixedActivationDate(now.Date());
    const DateTime cycleStart = settings.GetCurrentCycleStartDay(now, anchor);
    const bool active = settings.IsActiveOn(now, anchor);
    if (_record.stateDamaged)
    {
        if (now < anchor.AddDays(settings.offsetFromUnlockDays))
            _record.state = RenovateState::StartingOffset;
        else
            _record.state = active ? RenovateState::Active : RenovateState::Cooldown;
    }
    // The day on which the cycle entered the part that the state stands for; today where the two disagree.
    DateTime began = now.Date();
    // With 5 active days and a cycle that began on the 10th, Active is dated to the 10th and
    // Cooldown to the 15th. UpdateState then counts from that day, so mending does not lengthen
    // the period.
    if (_record.state == RenovateState::StartingOffset)
        began = anchor;
    else if (_record.state == RenovateState::Active && active)
        began = cycleStart;
    else if (_record.state == RenovateState::Cooldown && !active && now >= cycleStart.AddDays(settings.durationDays))
        began = cycleStart.AddDays(settings.durationDays);
    _record.dateStateUpdated = began.Ticks();
    _record.stateDamaged = false;
    _record.dateStateDamaged = false;
    Save();
}

// A clock set back gives zero or less, so a state with a limit above zero stays as it is.
int RenovateDataManager::GetDaysInSameState(DateTime currentDate) const
{
    return (currentDate - DateTime(_record.dateStateUpdated)).Days();
}

// Makes an empty tier 0 when the record has none. That is not saved here; the next save stores it.
RenovateTierSaveData& RenovateDataManager::GetCurrentTierData()
{
    if (!_record.tierSave)
        _record.tierSave.emplace();
    return *_record.tierSave;
}

// Also forgets the seen amounts, so the new steps are not compared with those of the replaced
// tier.
void RenovateDataManager::SetTierData(RenovateTierSaveData tier)
{
    _record.tierSave = std::move(tier);
    _stepIndexWithPreviousAmount = {};
    Save();
}

// Moves the number alone. The new tier's steps must then be asked for in the settings' order,
// since a later load expects a record for each.
void RenovateDataManager::IncreaseTier()
{
    ++GetCurrentTierData().tierNumber;
    Save();
}

// The pointer goes into the vector, so it must not be kept across a call that adds a step.
RenovateTierStepSaveData* RenovateDataManager::Find(int step)
{
    auto& steps = GetCurrentTierData().stepData;
    const auto found = std::ranges::find(steps, step, &RenovateTierStepSaveData::stepType);
    return found == steps.end() ? nullptr : &*found;
}

// The requirement is looked up first: an unknown step throws before anything is added. The seen
// amount starts at 0, so tools given at once count as new.
RenovateTierStepSaveData& RenovateDataManager::Make(int step, int amount)
{
    const int required = RequiredAmountOf(step);
    auto& steps = GetCurrentTierData().stepData;
    steps.push_back({.stepType = step, .currentAmount = amount, .requiredAmount = required, .claimed = false});
    _stepIndexWithPreviousAmount.TryAdd(step, 0);
    Save();
    return steps.back();
}

// Reading a step can write: one without a record is made with no tools and saved.
RenovateTierStepSaveData& RenovateDataManager::GetStepData(int step)
{
    if (RenovateTierStepSaveData* known = Find(step))
        return *known;
    return Make(step, 0);
}

void RenovateDataManager::IncreaseStepAmount(int step, int amount)
{
    RenovateTierStepSaveData* record = Find(step);
    if (!record)
    {
        Make(step, amount);
        return;
    }
    // A gain keeps the amount before it as the seen one: a step at 3 that gains 2 has 3 seen and 5
    // held. A negative amount leaves the seen one alone.
    if (amount > 0)
        _stepIndexWithPreviousAmount.Set(step, record->currentAmount);
    record->currentAmount += amount;
    // Raised when the requirement is met or passed, and not lowered here if the amount falls
    // again.
    if (record->currentAmount >= record->requiredAmount)
        _record.forceOpenView = true;
    Save();
}

// Searches the record itself instead of using Find, which would make a missing tier; this method
// changes nothing.
int RenovateDataManager::GetAmountOfStep(int step) const
{
    if (!_record.tierSave)
        return 0;
    const auto& steps = _record.tierSave->stepData;
    const auto found = std::ranges::find(steps, step, &RenovateTierStepSaveData::stepType);
    return found == steps.end() ? 0 : found->currentAmount;
}

// Uses Find, not GetStepData, so a claim cannot create the record that it marks.
void RenovateDataManager::SetStepAsClaimed(int step)
{
    RenovateTierStepSaveData* record = Find(step);
    if (!record)
        throw InvalidOperationException("how are you claiming when it doesn't exist yet, INVESTIGATE");
    record->claimed = true;
    Save();
}

// Rebuilds the map, so types that are no longer in the record leave it. Nothing is saved.
void RenovateDataManager::SyncTierDataWithPrevStepAmount()
{
    _stepIndexWithPreviousAmount = {};
    for (const RenovateTierStepSaveData& step : GetCurrentTierData().stepData)
        _stepIndexWithPreviousAmount.Set(step.stepType, step.currentAmount);
}

// Does nothing for a step without a record, and makes none.
void RenovateDataManager::SyncStepPreviousAmountWithCurrentAmount(int step)
{
    for (const RenovateTierStepSaveData& record : GetCurrentTierData().stepData)
    {
        if (record.stepType == step)
            _stepIndexWithPreviousAmount.Set(step, record.currentAmount);
    }
}

// Covers the steps that have records, claimed ones included. A step at 8 of 10 stops at 10, and
// one at 12 of 10 falls back to 10. The seen amounts follow, so the tools do not show as a new
// gain.
void RenovateDataManager::AddFive()
{
    for (RenovateTierStepSaveData& step : GetCurrentTierData().stepData)
    {
        step.currentAmount = std::min(step.currentAmount + 5, step.requiredAmount);
        _stepIndexWithPreviousAmount.Set(step.stepType, step.currentAmount);
    }
    Save();
}

// Leaves the claimed flags and the seen amounts as they were, so the steps are filled but still to
// be claimed.
void RenovateDataManager::CompleteSteps()
{
    for (RenovateTierStepSaveData& step : GetCurrentTierData().stepData)
        step.currentAmount = step.requiredAmount;
    Save();
}

}
