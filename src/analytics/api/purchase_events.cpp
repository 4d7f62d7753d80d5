/*
 * Reports purchases, item use and the steps of the VIP store. Store purchases and item events are
 * sent at once through `SendEvent`, VIP events go through `SendOrCacheEvent`, and the AppsFlyer
 * purchase goes straight to the SDK. The VIP product events derive the subscription length from
 * the product id.
 */
#include "analytics/api/purchase_events.h"

#include "analytics/api/analytics.h"
#include "device/analytics/apps_flyer_sdk.h"
#include "runtime/parse.h"
#include "store/market/purchase.h"

namespace Tumbletile::Analytics
{
namespace
{

constexpr const char* GroupIap = "iap";

void SendVip(const std::string& name, Parameters parameters = {})
{
    SendOrCacheEvent("vip", name, std::move(parameters));
}

// Here "origin" holds the name of the subscription model, whereas the store opening event puts the
// caller's origin under the same key.
void SendVipProduct(const std::string& name, const std::string& productId)
{
    SendVip(name, {{"origin", EnumName(GetModelBasedOnProductId(productId))}, {"product_id", productId}});
}

}

void SendIapPurchasedEvent(int levelIndex, const std::string& origin, const std::string& storeType,
                           const Purchase& purchase)
{
    // The price is sent as a whole number of millionths of the local currency: 5.25 becomes
    // 5250000.
    const Parameters parameters{
        {"level_index", ToText(levelIndex)},
        {"product_id", purchase.productId},
        {"origin", origin},
        {"store_type", storeType},
        {"currency", purchase.localCurrency},
        {"price", (purchase.localPrice * 1'000'000).ToInt64()},
    };
    SendEvent("game", "zq_iap_purchased", parameters);
}

void SetIapCatUserProperty(const std::string& iapCat)
{
    SetUserProperty("iap_cat", iapCat);
}

void InAppPurchase(GameItem item, InAppPurchaseEvent iapEvent)
{
    SendEvent(GroupIap, "zq_iap", {{"item", GetAnalyticsName(item)}, {"event", GetAnalyticsName(iapEvent)}});
    SendDuplicated(GroupIap, Format("zq_iap_{0}_{1}", GetAnalyticsName(item), GetAnalyticsName(iapEvent)));
}

void ItemUsed(GameItem item)
{
    SendEvent(GroupIap, "zq_item_use", {{"item", GetAnalyticsName(item)}});
    SendDuplicated(GroupIap, Format("zq_item_use_{0}", GetAnalyticsName(item)));
}

void SendAppsFlyerPurchaseEvent(const std::string& currency, const std::string& amountString,
                                const std::string& productId)
{
    // The SDK takes its values as text, so the amount is parsed, scaled by the net revenue
    // multiplier and turned back into text. The quantity is fixed at one.
    const Device::AppsFlyerSdk::Values values{
        {"af_currency", currency},
        {"af_revenue", ToText(Parse<float>(amountString) * NetRevenueMultiplier)},
        {"af_quantity", "1"},
        {"af_content_id", productId},
    };
    SendDirectly([&] { Device::AppsFlyerSdk::Get().SendEvent("af_purchase", values); });
}

VIPSubscriptionModel GetModelBasedOnProductId(std::string_view productId)
{
    // This test must come before the one for "month", which is also part of "6months". In the
    // other order a half-year product would count as a monthly one.
    if (Strings::Contains(productId, "6months"))
        return VIPSubscriptionModel::HalfYear;
    if (Strings::Contains(productId, "month"))
        return VIPSubscriptionModel::Month;
    // An id that matches nothing, even an empty one, counts as weekly.
    return Strings::Contains(productId, "year") ? VIPSubscriptionModel::Year : VIPSubscriptionModel::Week;
}

void SendAnalyticForOriginWithParameter(const std::string& origin)
{
    SendVip("zq_vipstore_open", {{"origin", origin}});
}

void SendUserStartedVIPPurchase(const std::string& productId)
{
    SendVipProduct("zq_vipstore_start_purchase", productId);
}

void SendUserVIPPurchase(const std::string& productId)
{
    SendVipProduct("zq_vipstore_purchase", productId);
}

void SendUserClickedRemoveAdsOnSettings()
{
    SendVip("zq_settings_remove_ads");
}

void SendUserClickedRemoveAdsOnRoundEnd()
{
    SendVip("zq_remove_ads_round_end");
}

// The plan buttons send no product id. The plan is told by the event name alone, so
// `GetModelBasedOnProductId` plays no part.
void SendUserClickedOnWeekVipButton()
{
    SendVip("zq_remove_ads_week");
}

void SendUserClickedOnMonthlyVipButton()
{
    SendVip("zq_remove_ads_monthly");
}

void SendUserClickedOnBiYearlyVipButton()
{
    SendVip("zq_remove_ads_6months");
}

void SendUserClickedOnYearlyVipButton()
{
    SendVip("zq_remove_ads_12months");
}

// The ending "_X" marks a closed popup, here and in the weekly promotion below.
void SendUserClosedVipFullPopup()
{
    SendVip("zq_remove_ads_full_X");
}

void SendUserClosedVipWeeklyPromoPopup()
{
    SendVip("zq_remove_ads_week_X");
}

void SendUserClickedOnLockedContent()
{
    SendVip("zq_lock");
}

void SendUserClickedManageSubscription()
{
    SendVip("zq_remove_ads_manage");
}

}
