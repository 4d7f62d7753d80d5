/*
 * Keeps the record of the wheel's day: loads it, holds its values within the settings, and saves
 * it. Changes to the slots' counts stay in memory until a setter that saves, such as
 * SetCurrentSpin, writes the whole record.
 */
#include "events/fortune_wheel/fortune_wheel_data_manager.h"

#include "events/fortune_wheel/fortune_wheel_properties.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/storage/stored_json.h"
#include "runtime/format.h"
#include "runtime/rounding.h"

#include <algorithm>

namespace Tumbletile
{

void FortuneWheelData::Fields(JsonFields& field)
{
    // These names are the stored format; a renamed one would no longer match records already
    // saved.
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

void FortuneWheelDataManager::HoldToSettings(FortuneWheelData& record, RangeCheck& range)
{
    const auto properties = GameConfiguration::Get().fortuneWheelProperties.As<FortuneWheelProperties>();
    if (!properties)
        return;
    // A negative setting counts as 0, so the range below is never reversed.
    const int most = std::max(properties->configuration.maxSpinsPerDay, 0);
    int counted = 0;
    for (auto slot = record.rewardsNoOfTimesCollected.begin(); slot != record.rewardsNoOfTimesCollected.end();)
    {
        if (range(Format("RewardsNoOfTimesCollected.{0}", slot->first), slot->second, 0, most))
        {
            // Erasing yields the next slot, so this path must not advance the iterator again.
            slot = record.rewardsNoOfTimesCollected.erase(slot);
            continue;
        }
        counted = AddSaturated(counted, slot->second);
        ++slot;
    }
    // With a most of 5, a stored spin count of 9 and slots won 1 and 2 times, the count becomes 3;
    // slots adding up to 7 would give 5.
    range("CurrentSpin", record.currentSpin, 0, most, std::min(counted, most));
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
    // Looks the slot up without inserting it: an added zero would make AnyRewardCollected report a
    // win.
    const auto found = _record.rewardsNoOfTimesCollected.find(slot);
    return found == _record.rewardsNoOfTimesCollected.end() ? 0 : found->second;
}

void FortuneWheelDataManager::SetLastTimeShown(std::int64_t ticks)
{
    _record.lastTimeShown = ticks;
    Save();
}

}
