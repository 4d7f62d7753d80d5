#pragma once

#include "challenges/core/challenge_data_manager.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

/// What is stored of the daily reward. Times are ticks.
struct DailyRewardSaveClass
{
    std::int64_t EventEndTime = 0;
    std::int64_t LastTimeTokenCollected = 0;
    std::int64_t LastTimeShown = 0;
    bool DailyRewardAlreadyClaimedToday = false;
    int CurrentDailyRewardsStreak = 0;
    bool FirstTimeShowing = true;

    void Fields(JsonFields& field);
    /// A day claimed counts in the streak. A day shown that no clock could have written is taken to be today, and such
    /// a last claim to have been made on the day shown, so that nothing claimed that day is offered again and the
    /// streak runs on the next.
    void HoldDates(RangeCheck& range);
};

/// Keeps the daily reward's record: the streak of days claimed in a row and today's claim.
class DailyRewardDataManager final : public ChallengeDataManager
{
public:
    static constexpr const char* KEY_FOR_SAVE = "DAILY_REWARDS_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<DailyRewardDataManager> Get();

    void Initialise() override { Load(); }
    void Save() override;
    /// Writes the defaults when there is no record, or one that cannot be read.
    void Load() override;

    std::int64_t GetLastTimeShown() const { return _lastTimeShown; }
    /// Stored with the next save.
    void SetLastTimeShown(std::int64_t ticks) { _lastTimeShown = ticks; }
    bool GetRewardClaimedToday() const { return _dailyRewardAlreadyClaimedToday; }
    void SetRewardClaimedToday(bool claimed);
    int GetCurrentDailyRewardStreak() const { return _currentDailyRewardsStreak; }
    void SetCurrentDailyRewardStreak(int streak);
    void IncreaseDailyRewardStreak() { SetCurrentDailyRewardStreak(AddSaturated(_currentDailyRewardsStreak, 1)); }

private:
    bool _dailyRewardAlreadyClaimedToday = false;
    int _currentDailyRewardsStreak = 0;
    std::int64_t _lastTimeShown = 0;
};

}
