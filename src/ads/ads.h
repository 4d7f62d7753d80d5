#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/config/ads_permissions.h"
#include "ads/stats/ads_stats.h"
#include "ads/wrappers/footer_ad.h"
#include "ads/wrappers/interstitial_ad.h"
#include "ads/wrappers/mrec_ad.h"
#include "ads/wrappers/rewarded_ad.h"
#include "app_core/declination/ads_data.h"
#include "app_core/modules/module_status.h"
#include "foundation/singletons/persistent_singleton_behaviour.h"

namespace Tumbletile
{

class AdsCrashlyticsKeysHandler;
class AppDeclination;
class AttManager;
class IFacebookManager;
class IMediation;
class IRemoteConfig;
class IVip;
class MainLibConfig;
class PaidEventsSender;
struct ICoreEvent;
template <class Family>
class Mediator;

namespace MainLib
{
class IInventory;
struct Item;
}

/// The advertising module. It starts the configured mediation once gameplay may begin, and makes its units anew
/// whenever the player's permissions may have changed.
class Ads : public PersistentSingletonBehaviour<Ads>, public IModuleStatus
{
public:
    static constexpr std::string_view MediationCategoryCrashlyticsKey = "mediation_cat";

    /// What the module works with. All of it lasts as long as the game runs.
    struct Services
    {
        Ref<AppDeclination> appDeclination;
        IRemoteConfig& remoteConfig;
        /// Empty when the game has no VIP subscription.
        Ref<IVip> vip;
        Ref<MainLib::IInventory> inventory;
        const ICustomEventLib& customEvents;
        AttManager& attManager;
        Ref<MainLibConfig> mainLibConfig;
        Mediator<ICoreEvent>& mediator;
        IFacebookManager& facebookManager;
        std::string applicationVersion;
    };

    Ads();
    ~Ads() override;

    /// Raised at the end of the first initialisation, just before `Ready`, and of each later one.
    Event<AdsPermissions> OnAdsReinitialized;

    /// Returns at once; `Status` tells how it goes.
    void Initialize(Services services);
    ModuleStatus Status() const override { return _status; }

    /// The four wrappers are null until the first initialisation has bound them, and then stay the same.
    FooterAd* Footer() const { return _footer.get(); }
    MrecAd* Mrec() const { return _mrec.get(); }
    InterstitialAd* Interstitial() const { return _interstitial.get(); }
    RewardedAd* Rewarded() const { return _rewarded.get(); }
    AdsStats& Stats() const { return *_stats; }

    /// As of now. All is allowed until the configuration has been applied.
    AdsPermissions Permissions() const;
    bool IsFooterVisible() const;
    bool IsMrecVisible() const;

    /// Makes the units anew and binds the wrappers to them. Requests run one after another.
    Task<> ReinitializeAdsAsync();
    void ChangeOrientation();

    /// These ban the footer and the medium rectangle together.
    static void AddVisibilityBanOnAds(const AdVisibilityBan& ban);
    static void RemoveVisibilityBanOnAds(const AdVisibilityBan& ban);
    static void AddSettingsBanOnAds();
    static void RemoveSettingsBanOnAds();

    AdsMediationType MediationType() const { return _mediationType; }
    void SetMediationType(AdsMediationType type) { _mediationType = type; }
    std::string MediationVersionString() const;
    std::string MediationExtraVersionString() const;

    /// For the debug pages. Each is null until the start-up has made it.
    IMediation* Mediation() const { return _mediation.get(); }
    const AdsConfig* Config() const { return _config.get(); }
    AdsUi* Overlays() const { return _adsUi.get(); }
    PaidEventsSender* PaidEvents() const { return _paidEventsSender.get(); }

    void OnApplicationPause(bool isPaused) override;

protected:
    void OnAwake() override;

private:
    Task<> InitializeAsync();
    Task<> ApplyConfigAsync();
    Task<> SetupMediationAsync();
    Task<> ReinitializeAfter(Task<> earlier);
    Task<> LiftLostFocusBan();
    void HandleInitializationException(std::exception_ptr error);
    void SetupWrappers();
    void SetDefaultAdBans();
    void FinalizeModule();
    void OnVipGranted();
    void OnItemsChanged(const std::vector<MainLib::Item>& items);
    void ResetAudioSettings() const;

    std::optional<Services> _services;
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    AdsMediationType _mediationType = AdsMediationType::None;
    std::unique_ptr<AdsStats> _stats;
    std::unique_ptr<AdsCrashlyticsKeysHandler> _crashKeys;
    std::unique_ptr<PaidEventsSender> _paidEventsSender;
    std::unique_ptr<AdsConfig> _config;
    std::unique_ptr<AdsUi> _adsUi;
    std::unique_ptr<IMediation> _mediation;
    std::unique_ptr<FooterAd> _footer;
    std::unique_ptr<MrecAd> _mrec;
    std::unique_ptr<InterstitialAd> _interstitial;
    std::unique_ptr<RewardedAd> _rewarded;
    /// The end of the queue of re-initialisations.
    Task<> _lastReinitialization;
    Routine _liftLostFocusBan;
    bool _hasMediationStarted = false;
};

}
