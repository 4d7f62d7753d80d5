/*
 * Adds each payment to one stored total and sends it as a purchase once it is large enough or a
 * send is forced. The total is saved after every payment that sends nothing, so it survives a
 * restart.
 */
#include "ads/revenue/facebook_paid_events_aggregator.h"

#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"

namespace Tumbletile
{

void FacebookPaidEventsAggregator::PaidData::Fields(JsonFields& field)
{
    field("TotalMicros", totalMicros);
}

FacebookPaidEventsAggregator::FacebookPaidEventsAggregator(IFacebookManager& facebookManager)
    : AFacebookAggregator(facebookManager), _data(LoadUnlessDamaged<PaidData>(PrefsKey).value_or(PaidData()))
{
}

void FacebookPaidEventsAggregator::AggregateEvent(std::int64_t valueMicros, const std::string&, const std::string&)
{
    _data.totalMicros += valueMicros;
    // After a send the record has just been removed, and saving here would write it back.
    if (!EvaluateAndSendEvent(false))
        DataCache::SaveData(PrefsKey, _data);
}

bool FacebookPaidEventsAggregator::EvaluateAndSendEvent(bool force)
{
    // A zero total is never sent, not even when forced.
    if (_data.totalMicros == 0 || (!force && !IsEnough(_data.totalMicros)))
        return false;
    SendPurchase(_data.totalMicros, FirebaseDuplicateEventName);
    ClearData();
    DataCache::RemoveData(PrefsKey);
    return true;
}

std::string FacebookPaidEventsAggregator::PrintData() const
{
    return DataCache::Serialize(_data, true);
}

}
