/*
 * Translates what the cross-promotion views know about themselves into analytics events. Events
 * about a promoted game carry its ids and the view's placement, while events about the store carry
 * the name of the place it was opened from.
 */
#include "platform/cross_promotion/cross_promo_analytics_helper.h"

#include "analytics/api/cross_promotion_events.h"

namespace Tumbletile
{

void CrossPromoAnalyticsHelper::DispatchResourceImpression(const ICrossPromoMediaResolver& mediaResolver,
                                                           const std::string& appId, const std::string& trackId)
{
    Analytics::CrossPromotionResourceImpression(appId, trackId, mediaResolver.CrossPromoMedia());
}

void CrossPromoAnalyticsHelper::DispatchResourceClick(const ICrossPromoMediaResolver& mediaResolver,
                                                      const std::string& appId, const std::string& trackId,
                                                      bool openStore)
{
    // The caller states whether the click opens the store; the flag is passed on as given and
    // nothing is opened here.
    Analytics::CrossPromotionResourceClick(appId, trackId, mediaResolver.CrossPromoMedia(), openStore);
}

void CrossPromoAnalyticsHelper::DispatchStoreShow(const ICrossPromoLocationDefiner& location)
{
    // With EmptyCrossPromoLocationDefiner, the reported location is "internal".
    Analytics::CrossPromotionStoreShow(location.LocationName());
}

void CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(const ICrossPromoLocationDefiner& location)
{
    Analytics::CrossPromotionStoreShowNoAction(location.LocationName());
}

}
