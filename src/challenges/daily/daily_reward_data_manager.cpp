#include "challenges/daily/daily_reward_data_manager.h"

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"
#include "runtime/rounding.h"

namespace Tumbletile
{

void DailyRewardSaveClass::Fields(JsonFields& field)
{
    field("EventEndTime", EventEndTime);
    field("LastTimeTokenCollected", LastTimeTokenCollected);
    field("LastTimeShown", LastTimeShown);
    field("DailyRewardAlreadyClaimedToday", DailyRewardAlreadyClaimedToday);
    field("CurrentDailyRewardsStreak", CurrentDailyRewardsStreak);
    field("FirstTimeShowing", FirstTimeShowing);
}

void DailyRewardSaveClass::HoldDates(RangeCheck& range)
{
    const DateTime now = AppTime::Get()->CurrentDateTime();
    // A streak counts days in a row, and none came before the earliest reading of a clock. One longer than that starts
    // again, at its first day.
    const int least = DailyRewardAlreadyClaimedToday ? 1 : 0;
    const int days = TruncateToInt((now - DateTime(RangeCheck::EarliestClockReading)).TotalDays()) + 1;
    range("CurrentDailyRewardsStreak", CurrentDailyRewardsStreak, least, days, least);
    // The window is worked out anew from the settings.
    range.Date("EventEndTime", EventEndTime, 0);
    range.Date("LastTimeShown", LastTimeShown, now.Date().Ticks());
    // Each day's first window check stores the day shown, and claims come after it: a claim on the day shown is the
    // latest that can have been made, so that no gift of that day is given again and the next day's is.
    range.Date("LastTimeTokenCollected", LastTimeTokenCollected, LastTimeShown != 0 ? LastTimeShown : now.Ticks());
}

Ref<DailyRewardDataManager> DailyRewardDataManager::Get()
{
    return FindOnce<DailyRewardDataManager>();
}

void DailyRewardDataManager::Save()
{
    SaveStored(KEY_FOR_SAVE, DailyRewardSaveClass{
                                 .EventEndTime = _shared.eventEndTime,
                                 .LastTimeTokenCollected = _shared.lastTimeTokenCollected,
                                 .LastTimeShown = _lastTimeShown,
                                 .DailyRewardAlreadyClaimedToday = _dailyRewardAlreadyClaimedToday,
                                 .CurrentDailyRewardsStreak = _currentDailyRewardsStreak,
                                 .FirstTimeShowing = _shared.firstTimeShowing,
                             });
}

void DailyRewardDataManager::Load()
{
    const auto stored = LoadStored<DailyRewardSaveClass>(KEY_FOR_SAVE);
    if (!stored)
        return Save();
    _shared.eventEndTime = stored->EventEndTime;
    _shared.lastTimeTokenCollected = stored->LastTimeTokenCollected;
    _shared.firstTimeShowing = stored->FirstTimeShowing;
    _lastTimeShown = stored->LastTimeShown;
    _dailyRewardAlreadyClaimedToday = stored->DailyRewardAlreadyClaimedToday;
    _currentDailyRewardsStreak = stored->CurrentDailyRewardsStreak;
}

void DailyRewardDataManager::SetRewardClaimedToday(bool claimed)
{
    _dailyRewardAlreadyClaimedToday = claimed;
    Save();
}

void DailyRewardDataManager::SetCurrentDailyRewardStreak(int streak)
{
    _currentDailyRewardsStreak = streak;
    Save();
}

}
