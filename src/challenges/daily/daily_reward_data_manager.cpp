#include "challenges/daily/daily_reward_data_manager.h"

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void DailyRewardSaveClass::Fields(JsonFields& field)
{
    TicksField(field, "EventEndTime", EventEndTime);
    TicksField(field, "LastTimeTokenCollected", LastTimeTokenCollected);
    TicksField(field, "LastTimeShown", LastTimeShown);
    field("DailyRewardAlreadyClaimedToday", DailyRewardAlreadyClaimedToday);
    field("CurrentDailyRewardsStreak", CurrentDailyRewardsStreak);
    if (field.IsReading() && CurrentDailyRewardsStreak < 0)
        throw JsonException("is below zero", "CurrentDailyRewardsStreak");
    field("FirstTimeShowing", FirstTimeShowing);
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
