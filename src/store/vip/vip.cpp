/*
 * Follows the market's state and, from it and the remote config, answers whether the player is a
 * VIP and whether a popup may open. `Initialize` comes first: it fills the services, config, show
 * rules and popups that the other methods use. The market's ready or error event then sets the
 * status, which is announced on the bus and through `OnVipStatusReady`. Nothing caches the VIP
 * state: `IsActive` works it out on each call from the configured subscriptions and the market.
 */
#include "store/vip/vip.h"

#include "analytics/api/purchase_events.h"
#include "app_core/backend/remote_config.h"
#include "engine/host/application.h"
#include "engine/scene/waits.h"
#include "foundation/mediator/mediator_locator.h"
#include "foundation/mediator/vip_events.h"
#include "platform/localization/localization_controller.h"
#include "platform/native/native.h"
#include "platform/native_popups/native_popups.h"
#include "store/market/market.h"

namespace Tumbletile
{

namespace
{

Mediator<IVipEvent>& Bus()
{
    return MediatorLocator::ResolveOrRegister<IVipEvent>();
}

}

void Vip::Initialize(Services services, const VipData& vipData, std::string termsLink, std::string privacyLink,
                     std::unique_ptr<IVipUi> vipUi)
{
    if (!services.inventory)
        throw ArgumentException("[VIP] inventory is null");
    if (!services.market)
        throw ArgumentException("[VIP] market is null");
    if (!services.remoteConfig)
        throw ArgumentException("[VIP] remoteConfig is null");

    // The services are checked first, so a throw leaves the module untouched and with no listener
    // added.
    _services = services;
    // This immediate read gives the module a config to work with while the awaited read further
    // down is still running.
    _config = services.remoteConfig->Deserialize<VipConfig>(RemoteConfigKey).value_or(VipConfig());
    // Made here and not with the module, because its constructor loads the stored record or writes
    // a first one.
    _vipShowRules.emplace();
    _status = ModuleStatus::Initializing;
    services.market->OnPurchasedProductSuccess.Add(this, &Vip::OnProductOnPurchased);
    services.remoteConfig->OnConfigFetched.Add(this, [this] { ReadConfig(true).Forget(); });

    // The popups must exist before `FollowMarket`, which can open the promotion within this very
    // call.
    _vipUi = std::move(vipUi);
    _vipUi->SetupUI(vipData, {*this, *services.market, std::move(termsLink), std::move(privacyLink)});
    ReadConfig(false).Forget();
    AnswerOnTheBus();
    FollowMarket();
}

Task<> Vip::ReadConfig(bool waitForMarketReady)
{
    const auto config = co_await _services.remoteConfig->DeserializeAsync<VipConfig>(RemoteConfigKey, "VIP");
    // The new config counts at once, even while the wait below holds back the event. An absent
    // value gives the defaults.
    _config = config.value_or(VipConfig());
    // After a later fetch, listeners hear of the config only once the status is Ready. The read at
    // start-up does not wait.
    if (waitForMarketReady)
        co_await WaitUntil([this] { return IsVipAvailable(); });
    OnVipConfigUpdated.Invoke(_config);
}

void Vip::AnswerOnTheBus()
{
    // A module that starts later, as a test's or a debug page's does, leaves the game's own answering.
    Bus().TryRegisterResponse<VipStatusRequest>(
        [self = Ref(this)] { return VipStatusRequest(self && self->IsActive()); });
    Bus().Subscribe<VipPopupRequest>(this, [this](const VipPopupRequest& request) {
        TryShowFullVipPopup(static_cast<Analytics::VIPOpenSource>(request.vipOpenSource), true,
                            request.onCloseCallback);
    });
}

void Vip::FollowMarket()
{
    IMarket& market = *_services.market;
    // A market that is already ready is handled inside `Initialize`, so a listener added to
    // `OnVipStatusReady` afterwards misses that announcement.
    if (market.Status() == ModuleStatus::Ready)
        return OnMarketReady();
    // This listener stays on after an error, so a market that recovers still moves the status from
    // Warning to Ready.
    market.OnMarketReady.Add(this, &Vip::OnMarketReady);
    // The ads wait for this module, so an error that came before it started must count too.
    if (market.Status() == ModuleStatus::Error)
        OnMarketError();
    else
        market.OnMarketError.Add(this, &Vip::OnMarketError);
}

void Vip::OnMarketReady()
{
    _services.market->OnMarketReady.Remove(this, &Vip::OnMarketReady);
    // The status must be Ready before the promotion is tried, as `TryShowVipPromotionPopup`
    // refuses otherwise.
    Announce(ModuleStatus::Ready);
    if (_config.showVipWeeklyAutomaticallyOnStartup)
        TryShowVipPromotionPopup();
}

void Vip::OnMarketError()
{
    _services.market->OnMarketError.Remove(this, &Vip::OnMarketError);
    // Warning keeps `IsVipAvailable` false, so the full popup and the automatic promotion stay
    // shut, yet those who wait for a status get their answer.
    Announce(ModuleStatus::Warning);
}

void Vip::Announce(ModuleStatus status)
{
    // Set before the events go out, so that listeners who ask for the status see the new one.
    _status = status;
    Bus().Raise(VipStatusChangedEvent(IsActive()));
    OnVipStatusReady.Invoke();
}

bool Vip::IsActive() const
{
    // One match is enough: holding A without `noAds` and B with it makes the player a VIP, holding
    // A alone does not.
    return std::ranges::any_of(GetActiveSubscriptions(),
                               [](const Subscription& each) { return each.noAds && !each.subscriptionId.empty(); });
}

std::vector<Subscription> Vip::GetActiveSubscriptions() const
{
    // A copy, so that the erasing below leaves the configured list whole.
    std::vector<Subscription> active = _config.subscriptions;
    std::erase_if(active, [this](const Subscription& each) {
        return !_services.market->IsSubscriptionActive(each.subscriptionId);
    });
    return active;
}

void Vip::OnProductOnPurchased(const Purchase& purchase, bool isRestore)
{
    // Purchases of other products end here. The market must already count the subscription as
    // active when it raises the event, or the purchase is passed over too.
    if (std::ranges::count(GetActiveSubscriptions(), purchase.productId, &Subscription::subscriptionId) == 0)
        return;
    OnVipGranted.Invoke(purchase.productId, isRestore);
    Bus().Raise(VipStatusChangedEvent(true));
    // A restore is no new sale, so it is not sent as one.
    if (!isRestore)
        Analytics::SendUserVIPPurchase(purchase.productId);
}

bool Vip::TryShowVipPromotionPopup()
{
    // Availability is tested first: the status is Ready only after `Initialize` has made the rules
    // that the last condition dereferences.
    if (!IsVipAvailable() || !_config.allowVip ||
        !_vipShowRules->CheckCanShowWeeklyVipPromotion(_config, IsActive(), *_services.inventory))
        return false;
    // Restarts the cool-down. `ShowPromoView` does not, so opening the promotion from there leaves
    // the schedule as it was.
    _vipShowRules->SetLastTimeSavedToNow();
    _vipUi->ShowPromoView();
    return true;
}

void Vip::ShowPromoView()
{
    if (_vipUi)
        _vipUi->ShowPromoView();
}

bool Vip::TryShowFullVipPopup(Analytics::VIPOpenSource source, bool showNativeAlertIfNotAvailable,
                              Callback onCloseCallback)
{
    return TryShowFullVipPopup(ToText(source), showNativeAlertIfNotAvailable, std::move(onCloseCallback));
}

bool Vip::TryShowFullVipPopup(const std::string& origin, bool showNativeAlertIfNotAvailable, Callback onCloseCallback)
{
    // On a refusal the close callback is dropped and no analytics go out.
    if (!IsVipAvailable() || !_config.allowVip)
    {
        if (showNativeAlertIfNotAvailable)
            ShowNativeVipNotAvailablePopup();
        return false;
    }
    Analytics::SendAnalyticForOriginWithParameter(origin);
    _vipUi->ShowFullVipView(std::move(onCloseCallback));
    return true;
}

void Vip::ShowNativeVipNotAvailablePopup()
{
    NativePopups::Notify(LocalizationController::Get("ml_vip_not_available", "VIP is not available at this time."));
}

void Vip::OpenManageSubscription()
{
    const bool isAndroid = Application::Platform() == RuntimePlatform::Android;
    // Every platform other than Android gets Apple's page.
    Native::OpenUrl(isAndroid ? "https://play.google.com/store/account/subscriptions"
                              : "https://apps.apple.com/account/subscriptions");
}

}
