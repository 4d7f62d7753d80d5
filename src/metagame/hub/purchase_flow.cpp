/*
 * Carries one pending purchase at a time from the buyer to the market and brings the answer back.
 * The market reports through two events, subscribed once it is ready; a success is matched to the
 * buyer by product id, and one that nobody waits for is granted as unclaimed. The loading screen
 * goes up with a request and comes down with its answer.
 */
#include "metagame/hub/purchase_flow.h"

#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/purchase_events.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "metagame/config/value_assets.h"
#include "metagame/hub/data_manager.h"
#include "metagame/segmentation/player_categorization.h"
#include "metagame/segmentation/player_profile_data.h"
#include "store/market/market_manager.h"
#include "store/purchase/store_loading_screen_controller.h"
#include "store/purchase/unclaimed_purchases.h"

namespace Tumbletile
{

void PurchaseProductDetails::InvokeOnPurchaseProductEvent() const
{
    if (onPurchased)
        onPurchased(productId);
}

void PurchaseProductDetails::InvokeOnPurchaseFailedEvent() const
{
    if (onFailed)
        onFailed(productId);
}

Task<> PurchaseFlow::WaitForMarketToGetReadyAndSubscribeOnPurchase()
{
    // Until this wait is over and the handlers are added, no answer from the market reaches this
    // object.
    co_await WaitUntil([] { return MarketManager::ReadyMarket() != nullptr; });
    MarketManager::ReadyMarket()->OnPurchasedProductSuccess.Add(this, &PurchaseFlow::OnPurchaseProductIAP);
    MarketManager::ReadyMarket()->OnPurchasedProductFailure.Add(this, &PurchaseFlow::OnPurchaseProductIAPFailed);
    UnclaimedPurchases::Grant();
}

void PurchaseFlow::PurchaseProduct(PurchaseProductDetails details)
{
    StoreLoadingScreenController::Instance()->ActivateScreen();
    // Copied first, because the details are moved away on the next line and the market still needs
    // the id.
    const std::string productId = details.productId;
    _pendingProductPurchase = std::move(details);

    IMarket* market = MarketManager::ReadyMarket();
    // With no ready market, or one that turns the request down, the buyer gets the failure
    // callback at once.
    if (!market || !market->PurchaseProduct(productId))
        FailPendingPurchase();
}

void PurchaseFlow::OnPurchaseProductIAP(const Purchase& purchase, bool isRestore)
{
    // Must precede the category below, which reads the level of the first purchase from the
    // profile.
    RecordBuyer();
    SetIapCatUserProperty();

    // Another product, such as a renewed subscription, can arrive while a buyer waits.
    PurchaseProductDetails buyer;
    if (_pendingProductPurchase && _pendingProductPurchase->productId == purchase.productId)
        buyer = *std::exchange(_pendingProductPurchase, std::nullopt);

    // The screen stays up while another buyer still waits: if A is pending and B arrives, A
    // remains pending. A restore that matches no buyer leaves the screen alone as well.
    if (!_pendingProductPurchase && (!isRestore || !buyer.productId.empty()))
        StoreLoadingScreenController::Instance()->DeactivateScreen();
    if (!isRestore)
    {
        DEZAnalyticsController::SendEvent(
            [hub = Ref(&_hub), origin = buyer.storeOrigin, storeType = buyer.storeType, purchase] {
                Analytics::SendIapPurchasedEvent(hub->GlobalLevelIndex(), origin, storeType, purchase);
            });
    }
    Debug::Log(Format("[IAP] DEZ just purchased {0}, isRestore: {1}", buyer.productId, isRestore));
    // An empty id means that no buyer was matched.
    if (buyer.productId.empty())
        UnclaimedPurchases::Grant();
    else
        UnclaimedPurchases::LeaveToBuyer();
    buyer.InvokeOnPurchaseProductEvent();
}

void PurchaseFlow::OnPurchaseProductIAPFailed(PurchaseFailReason failReason)
{
    // A duplicate leaves the pending purchase and the screen as they are.
    if (failReason == PurchaseFailReason::DuplicateTransaction)
        Debug::Log("skipping failed purchase because it's a duplicate transaction");
    else
        FailPendingPurchase();
}

void PurchaseFlow::FailPendingPurchase()
{
    StoreLoadingScreenController::Instance()->DeactivateScreen();
    // Cleared before the callback runs, so a buyer who retries from it does not have the new
    // purchase wiped.
    if (const auto buyer = std::exchange(_pendingProductPurchase, std::nullopt))
        buyer->InvokeOnPurchaseFailedEvent();
}

void PurchaseFlow::RecordBuyer() const
{
    PlayerProfileData& profile = _hub.GetPlayerProfileData();
    // Only the first purchase is recorded; later ones must not move its level.
    if (profile.purchasedAtLeastOneIAP)
        return;
    profile.OnPurchaseProductIAP(_hub.GlobalLevelIndex());
    _hub.GetPlayerCategorization().OnPurchaseProductIAP();
}

void PurchaseFlow::SetIapCatUserProperty() const
{
    // The comparison is strict: with a limit of 20, a first purchase at level 19 is early and one
    // at level 20 is not.
    const bool isEarlyBuyer =
        _hub.GetPlayerProfileData().levelOfFirstPurchase < ValueAssets::IapCatLevelLimit().intValue;
    const std::string category = isEarlyBuyer ? "before_limit" : "after_limit";
    DEZAnalyticsController::SendEvent([category] { Analytics::SetIapCatUserProperty(category); });
}

}
