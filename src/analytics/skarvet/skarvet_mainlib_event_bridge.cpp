/*
 * Listens to five events of the event manager and raises them again as messages on the analytics
 * bus. The constructor does the subscribing, so nothing flows before a bridge exists. The round
 * handlers and the paid-ad handler share one engagement clock: each read gives the time since the
 * previous read and restarts it, so the spans of successive messages add up without overlapping. A
 * paid ad raises two messages, and a purchase carries a family that is looked up in the store's
 * assortments.
 */
#include "analytics/skarvet/skarvet_mainlib_event_bridge.h"

#include "ads/ads.h"
#include "ads/config/ads_constants.h"
#include "app_core/events/event_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/mediator/mediator.h"
#include "runtime/clock.h"
#include "runtime/culture.h"
#include "runtime/decimal.h"
#include "store/catalogue/store.h"
#include "store/market/purchase.h"

namespace Tumbletile
{

namespace
{

// Rewarded videos never arrive here, since OnAdPaidEvent sends them down its other branch;
// whatever is neither interstitial nor medium rectangle counts as a banner.
std::string InterstitialType(ZQAdType adType)
{
    switch (adType)
    {
    case ZQAdType::Interstitial:
        return "interstitial";
    case ZQAdType::MediumRect:
        return "native";
    default:
        return "banner";
    }
}

std::string MediationName()
{
    const auto ads = Ads::UnsafeInstance();
    return ads ? AdsConstants::AdPlatformMap(ads->MediationType()) : std::string();
}

}

SkarvetMainlibEventBridge::SkarvetMainlibEventBridge(Mediator<ISkarvetEvent>& mediator, EventManager& eventManager)
    : _mediator(&mediator), _lastUserEngagementTime(Clock::Uptime())
{
    // The initialiser list has already started the engagement clock, so the first handler to run
    // measures from the bridge's making.
    eventManager.OnProductPurchased.Add(this, &SkarvetMainlibEventBridge::OnProductPurchased);
    eventManager.OnAttributionEventSent.Add(this, &SkarvetMainlibEventBridge::OnAttributionEventSent);
    eventManager.GameRoundStarted.Add(this, &SkarvetMainlibEventBridge::OnGameRoundStarted);
    eventManager.GameRoundFinished.Add(this, &SkarvetMainlibEventBridge::OnGameRoundFinished);
    eventManager.OnAdPaidEvent.Add(this, &SkarvetMainlibEventBridge::OnAdPaidEvent);
}

std::int64_t SkarvetMainlibEventBridge::GetAndUpdateUserEngagementTime()
{
    const TimeSpan now = Clock::Uptime();
    // Whole milliseconds only: a span of 1.7 ms gives 1, and the rest is not carried over because
    // the clock restarts at `now`.
    _userEngagementTimeMs = (now - _lastUserEngagementTime).Ticks() / TimeSpan::TicksPerMillisecond;
    _lastUserEngagementTime = now;
    return _userEngagementTimeMs;
}

void SkarvetMainlibEventBridge::OnAttributionEventSent(const std::string& network, const std::string& campaign)
{
    _mediator->Raise(SkarvetGeneralAttribution{.Network = network, .Campaign = campaign});
}

void SkarvetMainlibEventBridge::OnGameRoundStarted(const std::string& mode)
{
    _mediator->Raise(
        SkarvetGeneralMatchStart{.GameMode = mode, .UserEngagementTimeMs = GetAndUpdateUserEngagementTime()});
}

void SkarvetMainlibEventBridge::OnGameRoundFinished(const std::string& mode, int score)
{
    _mediator->Raise(SkarvetGeneralMatchEnd{
        .GameMode = mode, .Score = score, .UserEngagementTimeMs = GetAndUpdateUserEngagementTime()});
}

void SkarvetMainlibEventBridge::OnAdPaidEvent(ZQAdType adType, std::int64_t value, const std::string& currency,
                                              const std::string& adapterName)
{
    // Micros times 0.000001 times 1000, exactly.
    const double impressionValue = Decimal(value, 3).ToDouble();
    // For 2500 micros either branch carries 2.5, while the revenue message below carries the
    // unscaled 2500.
    if (adType == ZQAdType::RewardedVideo)
        _mediator->Raise(
            SkarvetGeneralRewardedVideo{.PlacementName = "default", .Network = adapterName, .Value = impressionValue});
    else
        _mediator->Raise(SkarvetGeneralInterstitial{
            .Type = InterstitialType(adType), .Network = adapterName, .Value = impressionValue});
    // Follows the impression message for every ad type and restarts the engagement clock. With a
    // round started at 10 s, an ad paid at 40 s and the round finished at 100 s, the ad reports
    // 30000 ms and the finish 60000 ms, not 90000.
    _mediator->Raise(SkarvetGeneralAdRevenue{
        .AdType = std::string(EnumName(adType)),
        .LocalCurrency = currency,
        .MicrosValue = value,
        .Network = adapterName,
        .Mediation = MediationName(),
        .UserEngagementTimeMs = GetAndUpdateUserEngagementTime(),
    });
}

void SkarvetMainlibEventBridge::OnProductPurchased(const Purchase& purchase)
{
    // The transaction id also serves as the event id. The price goes out twice, as a number and as
    // text; the invariant culture keeps the text's decimal separator independent of the device's
    // language.
    _mediator->Raise(SkarvetGeneralInAppPurchase{
        .InAppPurchaseEventId = purchase.transactionId,
        .LocalCurrency = purchase.localCurrency,
        .LocalPrice = purchase.localPrice.ToString({}, Culture::Invariant()),
        .ProductFamily = GetProductFamily(purchase),
        .ProductId = purchase.productId,
        .ProductSubFamily = "store",
        .PurchaseValue = purchase.localPrice.ToDouble(),
        .Receipt = purchase.receipt,
        .StoreId = purchase.storeId,
        .SignedReceipt = purchase.signedReceipt,
        .TransactionId = purchase.transactionId,
    });
}

std::string SkarvetMainlibEventBridge::GetProductFamily(const Purchase& purchase)
{
    const IStore* store = Store::Instance();
    // A missing store and an empty assortment list give the same text, which is sent as the
    // product family.
    if (!store || store->Assortments().empty())
        return "assortments were null";
    // The first assortment that knows the id decides. Inside one, products are tried before linked
    // and plain subscriptions, so an id listed as both counts as a product.
    for (const auto& assortment : store->Assortments())
    {
        for (const auto& product : assortment.products)
        {
            // Exactly one item makes it "coins"; any other count, zero included, makes it "pack".
            if (product.productId == purchase.productId)
                return product.items.size() == 1 ? "coins" : "pack";
        }
        for (const auto& linked : assortment.linkedSubscriptions)
        {
            if (std::ranges::find(linked, purchase.productId) != linked.end())
                return "subscription";
        }
        if (std::ranges::find(assortment.subscriptions, purchase.productId) != assortment.subscriptions.end())
            return "subscription";
    }
    // An unknown id is logged but does not stop the purchase message, which then carries
    // "unknown".
    Debug::LogHandledException(HandledException(nullptr, "(EventError): No product with product id " +
                                                             purchase.productId + " was found in assortments"));
    return "unknown";
}

}
