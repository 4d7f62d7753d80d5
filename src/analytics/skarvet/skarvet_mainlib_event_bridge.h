#pragma once

#include "ads/zq_ad_type.h"
#include "analytics/skarvet/skarvet_messages.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

class EventManager;
struct Purchase;
template <class Family>
class Mediator;

/// Turns the service events of the hub into messages of the analytics service's bus: rounds, paid ad impressions,
/// purchases and attribution. The start-up makes the one instance when the service runs; it lives as long as the game.
class SkarvetMainlibEventBridge
{
public:
    SkarvetMainlibEventBridge(Mediator<ISkarvetEvent>& mediator, EventManager& eventManager);

    void OnAttributionEventSent(const std::string& network, const std::string& campaign);
    void OnGameRoundStarted(const std::string& mode);
    void OnGameRoundFinished(const std::string& mode, int score);
    void OnAdPaidEvent(ZQAdType adType, std::int64_t value, const std::string& currency,
                       const std::string& adapterName);
    /// Also for a restored purchase.
    void OnProductPurchased(const Purchase& purchase);

    /// The milliseconds since the last time that was asked, or since the bridge was made.
    std::int64_t GetAndUpdateUserEngagementTime();
    static std::string GetProductFamily(const Purchase& purchase);

private:
    Mediator<ISkarvetEvent>* _mediator;
    std::int64_t _userEngagementTimeMs = 0;
    /// The time the program has run, a real length that no change of zone, summer time or the device's clock moves.
    /// From the bridge's making, so that the first time is not counted from the year 1.
    TimeSpan _lastUserEngagementTime;
};

}
