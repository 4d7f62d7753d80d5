/*
 * Joins two halves of a report that arrive in separate calls, in either order. Each public
 * overload stores its half and calls the private one, which does nothing until both are there,
 * then takes them out and passes them to the sender and to the event manager's listeners.
 */
#include "ads/revenue/paid_event_handler.h"

#include "ads/revenue/paid_events_sender.h"
#include "app_core/events/event_manager.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

namespace
{

struct ReportedKind
{
    ZQAdType zqAdType;
    const char* typeName;
    int impressionCount;
};

ReportedKind KindOf(AdvertisementType type)
{
    // The count is read when the report goes out, not when the payment arrived.
    const EventManager& hub = EventManager::Instance();
    switch (type)
    {
    case AdvertisementType::Banner:
        return {ZQAdType::Banner, "banner", hub.Counts().impressionBanner};
    case AdvertisementType::MediumRect:
        return {ZQAdType::MediumRect, "medium_rect", hub.Counts().impressionMrec};
    case AdvertisementType::Interstitial:
        return {ZQAdType::Interstitial, "interstitial", hub.Counts().impressionInterstitial};
    case AdvertisementType::Rewarded:
        return {ZQAdType::RewardedVideo, "rewarded_video", hub.AllRewardedVideoImpressions()};
    default:
        throw ArgumentException(Format("{0} ads report under their parent", type));
    }
}

}

PaidEventHandler::PaidEventHandler(PaidEventsSender& paidEventsSender, AdvertisementType adType, std::string adUnitId)
    : _paidEventsSender(paidEventsSender), _adType(adType), _adUnitId(std::move(adUnitId))
{
}

void PaidEventHandler::TrySendEvent(std::int64_t microDollars, const std::string& currency)
{
    // Returning before the cache is touched keeps a payment or an adapter name that is already
    // waiting.
    if (microDollars == 0)
    {
        Debug::LogWarning(
            Format("[LTV] Skipped aggregating a paid event for 0 micro$ from {0} ({1}).", _adUnitId, _adType));
        return;
    }
    _cachedData = {microDollars, currency};
    TrySendEvent();
}

void PaidEventHandler::TrySendEvent(const std::string& adapterName)
{
    _adapterName = adapterName;
    TrySendEvent();
}

void PaidEventHandler::TrySendEvent()
{
    if (!_cachedData || !_adapterName)
        return;

    // Both halves are emptied before anything is sent, so a call made during the send cannot
    // report them again. One adapter name serves one payment: after a payment of 1500 and its
    // adapter are reported, a payment of 900 waits for the next name.
    const Payment payment = *std::exchange(_cachedData, std::nullopt);
    const std::string adapter = *std::exchange(_adapterName, std::nullopt);
    const ReportedKind kind = KindOf(_adType);
    _paidEventsSender.SendLtvEvent(payment.micros, payment.currency, kind.typeName, _adUnitId, adapter,
                                   kind.impressionCount);
    EventManager::Instance().EmitAdPaidEvent(kind.zqAdType, payment.micros, payment.currency, adapter);
}

}
