#pragma once

#include "challenges/core/multiple_date_challenge_properties.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/enum_names.h"

namespace Tumbletile
{

/// Which scene lays out the daily reward's rows and performs its claims.
enum class DailyRewardMachineKind
{
    /// One row for each day of a seven-day cycle, and one claim a day.
    Plain,
    /// The same rows every day: the first free, each further one for a rewarded video.
    RewardedVideo,
};
TUMBLETILE_ENUM_NAMES(DailyRewardMachineKind, Plain, RewardedVideo);

/// The gifts of one row.
struct DailyRewards
{
    static constexpr std::size_t MaximumRewards = 5;

    RewardList rewards;

    void Fields(JsonFields& field);
};

/// The daily reward's settings: its windows, one for each day of the week, and the gifts of its rows.
class DailyRewardProperties : public MultipleDateChallengeProperties
{
public:
    DailyRewardMachineKind dailyRewardMachine = DailyRewardMachineKind::RewardedVideo;
    /// Indexed by the row: the day of the cycle in the plain machine, the row of the day in the other.
    std::vector<DailyRewards> dailyRewards;

    /// Throws outside the list.
    const RewardList& GetDayStreakReward(int dayNumber) const;

    void Fields(JsonFields& field);
};

}
