#pragma once

#include "challenges/core/stored_challenge_data_manager.h"

#include <map>

namespace Tumbletile
{

/// What is stored of the fortune wheel's day.
struct FortuneWheelData : ChallengeData
{
    /// Spins made today.
    int currentSpin = 0;
    /// From a slot to the times it has been won today.
    std::map<int, int> rewardsNoOfTimesCollected;
    /// The date on which the wheel last opened a window for the day, as ticks.
    std::int64_t lastTimeShown = 0;

    void Fields(JsonFields& field);
    /// A day shown that no clock could have written is taken to be today, so that the day's popup does not open again;
    /// the day's spins count from the last spin.
    void HoldDates(RangeCheck& range);
};

/// Keeps the fortune wheel's record. `lastTimeTokenCollected` is the time of the last spin.
class FortuneWheelDataManager final : public StoredChallengeDataManager<FortuneWheelData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "FORTUNE_WHEEL_SAVE_KEY";

    FortuneWheelDataManager() : StoredChallengeDataManager(KEY_FOR_SAVE) {}

    void Initialise() override;

    int GetCurrentSpin() const { return _record.currentSpin; }
    /// Saves, together with the counts of the slots.
    void SetCurrentSpin(int spin);
    int NoOfTimesRewardCollected(int slot) const;
    bool AnyRewardCollected() const { return !_record.rewardsNoOfTimesCollected.empty(); }
    /// Stored with the next save.
    void IncreaseRewardNoOfTimeCollected(int slot) { ++_record.rewardsNoOfTimesCollected[slot]; }
    void ResetRewardsNoOfTimesCollected() { _record.rewardsNoOfTimesCollected.clear(); }
    std::int64_t GetLastTimeShown() const { return _record.lastTimeShown; }
    void SetLastTimeShown(std::int64_t ticks);

protected:
    /// A slot won today more often than a day has spins pays a grown reward that was not won: its count is dropped. The
    /// spins made today run from 0 to the day's most; a count outside them is the slots' counts, since every spin
    /// counts the slot it won, so that it gives back no spin made and takes none away.
    void HoldToSettings(FortuneWheelData& record, RangeCheck& range) override;
};

}
