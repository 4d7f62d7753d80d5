#pragma once

namespace Tumbletile
{

/// Counts the rows of the rewarded-video machine claimed today, as a preference of its own.
class MultipleDailyRewards
{
public:
    static constexpr const char* MultipleDailyRewardsSaveKey = "DAILY_MULTIPLE_REWARDS_SAVE_KEY";

    /// Keeps 0 while there is no stored count.
    void Load();
    /// A count that no day of `rows` rows has is reported, and held: to the whole day when a claim was made today,
    /// else to the nearest count.
    void HoldToRange(int rows, bool claimedToday);
    /// Written with the frame, not flushed at once.
    void Save() const;

    int GetRewardsClaimedToday() const { return _rewardsClaimedToday; }
    void SetRewardsClaimedToday(int rows);
    void ResetMultipleDailyRewards() { SetRewardsClaimedToday(0); }

private:
    int _rewardsClaimedToday = 0;
};

}
