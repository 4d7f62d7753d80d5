/*
 * Lets a view report impressions and clicks by passing itself as the source of its placement, so
 * callers need not name the media type at each report.
 */
#pragma once

#include "analytics/api/analytics_enums.h"
#include "platform/cross_promotion/cross_promo_location_definer.h"

namespace Tumbletile
{

/// Names the kind of placement in which a view shows promoted games.
class ICrossPromoMediaResolver
{
public:
    virtual ~ICrossPromoMediaResolver() = default;
    // Asked anew at each report. SettingsFeaturedIconHandler, for instance, answers
    // SettingsButtonIcon, and its base class passes itself when it refreshes the icon.
    virtual CrossPromoMediaTypes CrossPromoMedia() const = 0;
};

/// What the cross-promotion views report.
class CrossPromoAnalyticsHelper
{
public:
    static void DispatchResourceImpression(const ICrossPromoMediaResolver& mediaResolver, const std::string& appId,
                                           const std::string& trackId);
    static void DispatchResourceClick(const ICrossPromoMediaResolver& mediaResolver, const std::string& appId,
                                      const std::string& trackId, bool openStore);
    static void DispatchStoreShow(const ICrossPromoLocationDefiner& location);
    static void DispatchStoreShowNoAction(const ICrossPromoLocationDefiner& location);
};

}
