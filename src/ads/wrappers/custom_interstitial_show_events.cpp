/*
 * Counts named events in saved data and tells the caller when one has reached its target, after
 * which its count starts again.
 */
#include "ads/wrappers/custom_interstitial_show_events.h"

#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"

namespace Tumbletile
{

void CustomInterstitialShowEvents::Data::Fields(JsonFields& field)
{
    field("EventCounters", eventCounters);
}

CustomInterstitialShowEvents::CustomInterstitialShowEvents(Counters targetEventCounters)
    : _targetEventCounters(std::move(targetEventCounters))
{
    LoadData();
}

bool CustomInterstitialShowEvents::RegisterEvent(const std::string& eventName)
{
    const int* target = _targetEventCounters.Find(eventName);
    // A name without a target is neither counted nor saved.
    if (!target)
        return false;

    int& count = _data.eventCounters[eventName];
    // With a target of 3, the counts 0 and 1 become 1 and 2, and the third call returns true and
    // resets to 0. A target of 1 or less is due on each call. The sum is made in 64 bits so that a
    // very large saved count cannot overflow.
    const bool isDue = std::int64_t{count} + 1 >= *target;
    count = isDue ? 0 : count + 1;
    SaveData();
    return isDue;
}

void CustomInterstitialShowEvents::LoadData()
{
    // If no usable record can be loaded, counting starts from empty counters.
    _data = LoadUnlessDamaged<Data>(DataKey).value_or(Data());
}

void CustomInterstitialShowEvents::SaveData() const
{
    DataCache::SaveData(DataKey, _data);
}

}
