#pragma once

#include "analytics/api/analytics_enums.h"

namespace Tumbletile
{

struct Purchase;

/// Purchases and the VIP subscription. The VIP events are cached.
namespace Analytics
{

void SendIapPurchasedEvent(int levelIndex, const std::string& origin, const std::string& storeType,
                           const Purchase& purchase);
void SetIapCatUserProperty(const std::string& iapCat);
void InAppPurchase(GameItem item, InAppPurchaseEvent iapEvent);
void ItemUsed(GameItem item);

/// Tells the attribution service the net revenue. The amount has a decimal point, whatever the player's language.
void SendAppsFlyerPurchaseEvent(const std::string& currency, const std::string& amountString,
                                const std::string& productId);

VIPSubscriptionModel GetModelBasedOnProductId(std::string_view productId);
void SendAnalyticForOriginWithParameter(const std::string& origin);
void SendUserStartedVIPPurchase(const std::string& productId);
void SendUserVIPPurchase(const std::string& productId);

void SendUserClickedRemoveAdsOnSettings();
void SendUserClickedRemoveAdsOnRoundEnd();
void SendUserClickedOnWeekVipButton();
void SendUserClickedOnMonthlyVipButton();
void SendUserClickedOnBiYearlyVipButton();
void SendUserClickedOnYearlyVipButton();
void SendUserClosedVipFullPopup();
void SendUserClosedVipWeeklyPromoPopup();
void SendUserClickedOnLockedContent();
void SendUserClickedManageSubscription();

}
}
