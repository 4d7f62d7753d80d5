#include "events/fortune_wheel/fortune_wheel_data_manager.h"

#include "metagame/clock/app_time.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void FortuneWheelData::Fields(JsonFields& field)
{
    field("CurrentSpin", currentSpin);
    field("RewardsNoOfTimesCollected", rewardsNoOfTimesCollected);
    field("EventEndTime", eventEndTime);
    field("LastTimeShown", lastTimeShown);
    field("LastTimeTokenCollected", lastTimeTokenCollected);
    field("FirstTimeShowing", firstTimeShowing);
}

void FortuneWheelData::HoldDates(RangeCheck& range)
{
    ChallengeData::HoldDates(range);
    range.Date("LastTimeShown", lastTimeShown, AppTime::Get()->CurrentDateTime().Date().Ticks());
}

void FortuneWheelDataManager::Initialise()
{
    _record.rewardsNoOfTimesCollected.clear();
    Load();
}

void FortuneWheelDataManager::SetCurrentSpin(int spin)
{
    _record.currentSpin = spin;
    Save();
}

int FortuneWheelDataManager::NoOfTimesRewardCollected(int slot) const
{
    const auto found = _record.rewardsNoOfTimesCollected.find(slot);
    return found == _record.rewardsNoOfTimesCollected.end() ? 0 : found->second;
}

void FortuneWheelDataManager::SetLastTimeShown(std::int64_t ticks)
{
    _record.lastTimeShown = ticks;
    Save();
}

}
