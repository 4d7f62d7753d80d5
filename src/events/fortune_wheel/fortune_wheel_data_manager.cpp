#include "events/fortune_wheel/fortune_wheel_data_manager.h"

#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void FortuneWheelData::Fields(JsonFields& field)
{
    field("CurrentSpin", currentSpin);
    field("RewardsNoOfTimesCollected", rewardsNoOfTimesCollected);
    TicksField(field, "EventEndTime", eventEndTime);
    TicksField(field, "LastTimeShown", lastTimeShown);
    TicksField(field, "LastTimeTokenCollected", lastTimeTokenCollected);
    field("FirstTimeShowing", firstTimeShowing);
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
