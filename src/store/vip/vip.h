#pragma once

#include "foundation/singletons/persistent_singleton_behaviour.h"
#include "store/vip/vip_config.h"
#include "store/vip/vip_interface.h"
#include "store/vip/vip_show_rules.h"
#include "store/vip/vip_ui.h"

namespace Tumbletile
{

class IRemoteConfig;
struct Purchase;

namespace Analytics
{
enum class VIPOpenSource;
}

/// The VIP module: knows whether the player holds a subscription that removes the ads, and opens the popups that sell
/// one.
class Vip final : public PersistentSingletonBehaviour<Vip>, public IVip
{
public:
    using Callback = std::function<void()>;

    static constexpr const char* RemoteConfigKey = "VipConfig";

    struct Services
    {
        IRemoteConfig* remoteConfig;
        IMarket* market;
        MainLib::IInventory* inventory;
    };

    Event<const VipConfig&> OnVipConfigUpdated;

    /// Throws `ArgumentException` when a service is missing.
    void Initialize(Services services, const VipData& vipData, std::string termsLink, std::string privacyLink,
                    std::unique_ptr<IVipUi> vipUi);

    ModuleStatus Status() const override { return _status; }
    bool IsVipAvailable() const { return _status == ModuleStatus::Ready; }
    const VipConfig& Config() const { return _config; }

    bool IsActive() const override;
    const std::vector<Subscription>& GetAllSubscriptions() const override { return _config.subscriptions; }
    std::vector<Subscription> GetActiveSubscriptions() const override;

    bool TryShowVipPromotionPopup();
    /// Opens the promotion with no rule, for the debug menu. Nothing before `Initialize`.
    void ShowPromoView();

    /// The callback runs only if the popup has opened.
    bool TryShowFullVipPopup(Analytics::VIPOpenSource source, bool showNativeAlertIfNotAvailable,
                             Callback onCloseCallback);
    bool TryShowFullVipPopup(const std::string& origin, bool showNativeAlertIfNotAvailable, Callback onCloseCallback);

    static void ShowNativeVipNotAvailablePopup();

    /// Opens the store's page of the player's subscriptions in the browser.
    static void OpenManageSubscription();

private:
    Task<> ReadConfig(bool waitForMarketReady);
    void AnswerOnTheBus();
    void FollowMarket();
    void OnMarketReady();
    void OnMarketError();
    void Announce(ModuleStatus status);
    void OnProductOnPurchased(const Purchase& purchase, bool isRestore);

    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    Services _services = {};
    std::unique_ptr<IVipUi> _vipUi;
    VipConfig _config;
    std::optional<VipShowRules> _vipShowRules;
};

}
