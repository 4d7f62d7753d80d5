/*
 * Holds the VIP settings that come from remote JSON, with initial values that serve as the whole
 * config when the remote value cannot be had. The same `Fields` method names each JSON key beside
 * the member it fills.
 */
#pragma once

#include "runtime/json_record.h"

namespace Tumbletile
{

struct Subscription
{
    // Compared with the product id of a purchase, and the id by which the market is asked whether
    // the subscription is active.
    std::string subscriptionId;
    /// Only such a subscription makes the player a VIP.
    bool noAds = false;

    void Fields(JsonFields& field)
    {
        field("SubscriptionId", subscriptionId);
        field("NoAds", noAds);
    }
};

/// The remote value "VipConfig".
struct VipConfig
{
    std::vector<Subscription> subscriptions;
    // The days passed must exceed this, fractions included: with 4, exactly 96 hours is too early
    // and 97 hours is enough.
    int vipReshowDaysInterval = 4;
    /// Switches both popups.
    bool allowVip = true;
    // Read by the show rules alone, so the full popup ignores it.
    bool vipWeeklyPromoEnabled = true;
    // Looked at once, when the market becomes ready.
    bool showVipWeeklyAutomaticallyOnStartup = true;
    std::string vipOneWeekProductId;
    std::string vipOneMonthProductId;
    std::string vipSixMonthsProductId;
    std::string vipOneYearProductId;

    void Fields(JsonFields& field)
    {
        field("Subscriptions", subscriptions);
        field("VipReshowDaysInterval", vipReshowDaysInterval);
        field("AllowVip", allowVip);
        field("VipWeeklyPromoEnabled", vipWeeklyPromoEnabled);
        field("ShowVipWeeklyAutomaticallyOnStartup", showVipWeeklyAutomaticallyOnStartup);
        field("VipOneWeekProductId", vipOneWeekProductId);
        field("VipOneMonthProductId", vipOneMonthProductId);
        field("VipSixMonthsProductId", vipSixMonthsProductId);
        field("VipOneYearProductId", vipOneYearProductId);
    }
};

}
