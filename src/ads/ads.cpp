/*
 * Runs the advertising module from start-up to each later renewal of its units. Initialize starts
 * a routine that waits for the tracking answer, remote config, VIP and gameplay, then builds the
 * configuration, starts one mediation and makes the first units. After that, VIP grants, inventory
 * changes and orientation changes go through ReinitializeAdsAsync, which queues them. The wrappers
 * are made once and then only bound to new units. Banner visibility is steered by bans kept
 * outside this object, in AdVisibilityBanManager.
 */
#include "ads/ads.h"

#include "ads/admob/admob_mediation.h"
#include "ads/ads_dependencies.h"
#include "ads/config/inventory_ads_extension.h"
#include "ads/max/max_mediation.h"
#include "ads/overlays/ads_ui.h"
#include "ads/revenue/paid_events_sender.h"
#include "ads/stats/ads_crashlytics_keys_handler.h"
#include "ads/units/footer_unit.h"
#include "ads/units/mrec_unit.h"
#include "ads/units/preloaded_ad_unit.h"
#include "analytics/firebase/firebase_analytics.h"
#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/backend/remote_config.h"
#include "app_core/declination/app_declination.h"
#include "app_core/events/event_manager.h"
#include "app_core/modules/main_lib_config.h"
#include "engine/audio/audio.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/task_extensions.h"
#include "runtime/strings.h"
#include "store/vip/vip_interface.h"

namespace Tumbletile
{

using Bans = AdVisibilityBanManager;

// Defined here because the header only forward-declares some of the types held by unique_ptr, and
// destroying them needs the full types.
Ads::Ads() = default;
Ads::~Ads() = default;

void Ads::OnAwake()
{
    if (!_stats)
        _stats = std::make_unique<AdsStats>(true);
}

void Ads::Initialize(Services services)
{
    _status = ModuleStatus::Initializing;
    // The services come first, since the lines below and the routine read them. The default
    // mediation type is provisional until ApplyConfigAsync has seen the remote value.
    _services.emplace(std::move(services));
    _mediationType = _services->appDeclination->ads.defaultMediation;
    _crashKeys = std::make_unique<AdsCrashlyticsKeysHandler>(_services->mediator);
    _paidEventsSender = std::make_unique<PaidEventsSender>(Owner(), _services->remoteConfig, _services->facebookManager,
                                                           _services->applicationVersion);
    Debug::LogBreadcrumb("Ads Init");
    StartRoutine(InitializeAsync());
}

Task<> Ads::InitializeAsync()
{
    using namespace AdsDependencies;
    try
    {
        co_await WhenAll(AttDependency(_services->attManager), RemoteConfigDependency(_services->remoteConfig),
                         _services->vip ? VipDependency(_services->vip) : CompletedTask());
        co_await GameplayDependency();
        co_await ApplyConfigAsync();
        co_await SetupMediationAsync();

        // Not before: a re-initialisation needs a mediation that has started. This one reads the permissions anew.
        if (_services->vip)
            _services->vip->OnVipGranted.Add(this, &Ads::OnVipGranted);
        if (_services->inventory)
        {
            _services->inventory->OnItemsAdded.Add(this, &Ads::OnItemsChanged);
            _services->inventory->OnItemsRemoved.Add(this, &Ads::OnItemsChanged);
        }
        co_await ReinitializeAdsAsync();
        FinalizeModule();
    }
    catch (const OperationCanceledException&)
    {
        // A cancelled start-up is passed on and not recorded, so the status does not become Error.
        throw;
    }
    catch (const std::exception&)
    {
        HandleInitializationException(std::current_exception());
    }
}

void Ads::HandleInitializationException(std::exception_ptr error)
{
    Debug::LogException(error);
    // The report is not awaited: the caller is inside a catch block, where C++ forbids co_await.
    FireAndForget(FirebaseCrashlytics::Instance().LogExceptionAsync(error));
    _status = ModuleStatus::Error;
}

Task<> Ads::ApplyConfigAsync()
{
    const auto fetched = co_await _services->remoteConfig.DeserializeAsync<AdsRemoteConfigData>(
        AdsRemoteConfigData::RemoteConfigKey, "ADS");
    // Without a fetched value the defaults of AdsRemoteConfigData apply. The type is settled
    // before FillConfig, which looks up the app's settings by it: a remote None with an app
    // default of Admob gives Admob, while any other remote type wins over the default.
    const AdsRemoteConfigData remoteData = fetched.value_or(AdsRemoteConfigData());
    const AppDeclination& app = *_services->appDeclination;
    _mediationType =
        remoteData.mediationType == AdsMediationType::None ? app.ads.defaultMediation : remoteData.mediationType;
    _config = std::make_unique<AdsConfig>(ConfigurationHandler::FillConfig(app, remoteData, _mediationType));

    const auto& templates = _services->mainLibConfig->templates;
    // One fast unit id is enough to bring in the loading screen; with both empty, AdsUi gets null
    // for it.
    const bool hasFastAds = !_config->unitIds.fastInterstitial.empty() || !_config->unitIds.fastRewarded.empty();
    _adsUi = std::make_unique<AdsUi>(hasFastAds ? templates.mainlibLoadingScreen : nullptr,
                                     templates.fullscreenAdInteractionBlocker);
}

Task<> Ads::SetupMediationAsync()
{
    if (_mediationType == AdsMediationType::Admob)
        _mediation = std::make_unique<AdmobMediation>();
    else
        _mediation = std::make_unique<MaxMediation>();

    // The mediation's own timer data takes part, so this must follow its creation, and it must
    // precede Setup, which hands over the configuration.
    _config->timers = _config->remoteData.timers.Resolve(_mediation->TimerData());
    // The permission resolver is a function and not a value, so each call works from the VIP
    // status and inventory of that moment.
    _mediation->Setup({
        .adsFactory =
            AdsFactory({FooterUnit::Create, MrecUnit::Create, InterstitialUnit::Create, RewardedUnit::Create}),
        .config = *_config,
        .unitServices = {.paidEventsSender = *_paidEventsSender, .mediator = _services->mediator},
        .onFullscreenAdsClosed = [this] { ResetAudioSettings(); },
        .permissionResolver = [this] { return Permissions(); },
    });
    _paidEventsSender->SetMediationType(_mediationType);

    const std::string category = Strings::ToLower(EnumName(_mediationType));
    co_await FirebaseCrashlytics::Instance().SetCustomKeyAsync(MediationCategoryCrashlyticsKey, category);
    co_await FirebaseAnalytics::Instance().SetUserPropertyAsync(std::string(MediationCategoryCrashlyticsKey), category);
    co_await _mediation->InitializeAsync();
    // Until this is set, ReinitializeAdsAsync does nothing. If the mediation's start throws, it
    // stays false.
    _hasMediationStarted = true;
}

void Ads::FinalizeModule()
{
    _status = ModuleStatus::Ready;
    if (_config->showFooterOnInitialize)
        _footer->Show();
}

Task<> Ads::ReinitializeAdsAsync()
{
    // The start-up, when it gets that far, makes the units under the permissions of that moment.
    if (!_hasMediationStarted)
        return CompletedTask();
    // Each request becomes the new end of the queue: with A running, B waits for A and C waits for
    // B, so two runs never overlap.
    return _lastReinitialization = ReinitializeAfter(_lastReinitialization);
}

Task<> Ads::ReinitializeAfter(Task<> earlier)
{
    // The exchange empties the parameter, so this coroutine does not hold on to the earlier task
    // for the rest of its run.
    co_await WhenEnded(std::exchange(earlier, {}));
    // On the first run there are no wrappers yet. Later, both banners are cleaned up before the
    // mediation replaces their units.
    if (_footer)
    {
        _footer->Cleanup();
        _mrec->Cleanup();
    }
    const AdsPermissions permissions = co_await _mediation->RecreateAdUnitsAsync();
    SetupWrappers();
    if (_config->showFooterOnInitialize)
        _footer->Show();
    OnAdsReinitialized.Invoke(permissions);
    Debug::Log("Ads reinitialized");
}

void Ads::SetupWrappers()
{
    // The footer stands for all four, which are made together. Doing this once keeps the pointers
    // given out by the accessors valid and adds the ban handlers a single time.
    if (!_footer)
    {
        _footer = std::make_unique<FooterAd>();
        _interstitial = std::make_unique<InterstitialAd>();
        _rewarded = std::make_unique<RewardedAd>();
        _mrec = std::make_unique<MrecAd>();
        SetDefaultAdBans();
    }

    const AdUnitIdsSet& ids = _config->unitIds;
    _footer->Initialize(_mediation->FooterBanner());
    _interstitial->Initialize(_mediation->Interstitial(), _services->customEvents, *_config,
                              !ids.fastInterstitial.empty(), *_adsUi);
    _rewarded->Initialize(_mediation->RewardedVideo(), !ids.fastRewarded.empty(), *_adsUi);
    _mrec->Initialize(_mediation->MediumRect());
    if (_mediation->IsTestModeEnabled())
        _mediation->UpdateTestDeviceStatus();
}

void Ads::SetDefaultAdBans()
{
    // Each handler takes away only its own ban. If a fullscreen ad closes while the settings ban
    // is in force, the banners still have one ban left and stay hidden.
    _mrec->OnAdShown.Add([] { Bans::AddBan(ZQAdType::Banner, Bans::MRecAdVisibilityBan()); });
    _mrec->OnAdHidden.Add([] { Bans::RemoveBan(ZQAdType::Banner, Bans::MRecAdVisibilityBan()); });
    for (IAdWrapper* fullscreen : std::initializer_list<IAdWrapper*>{_interstitial.get(), _rewarded.get()})
    {
        fullscreen->OnAdShown.Add([] { Bans::AddBanOnBanners(Bans::FullscreenAdVisibilityBan()); });
        fullscreen->OnAdHidden.Add([] { Bans::RemoveBanOnBanners(Bans::FullscreenAdVisibilityBan()); });
    }
}

void Ads::ChangeOrientation()
{
    FireAndForget(ReinitializeAdsAsync());
}

void Ads::OnVipGranted()
{
    if (_services->vip->IsActive())
        FireAndForget(ReinitializeAdsAsync());
}

void Ads::OnItemsChanged(const std::vector<MainLib::Item>& items)
{
    // Items that have no bearing on ads are ignored, so ordinary inventory changes do not rebuild
    // the units.
    if (InventoryAdsExtension::IsAnyNoAdsItem(items))
        FireAndForget(ReinitializeAdsAsync());
}

void Ads::OnApplicationPause(bool isPaused)
{
    // A pending lift must go first: on pause, resume and pause within one frame, it would
    // otherwise remove the ban that the second pause relies on.
    _liftLostFocusBan.Stop();
    if (isPaused)
        Bans::AddBan(ZQAdType::Banner, Bans::AppLostFocusBan());
    else
        _liftLostFocusBan = StartRoutine(LiftLostFocusBan());
}

Task<> Ads::LiftLostFocusBan()
{
    co_await EndOfFrame();
    Bans::RemoveBan(ZQAdType::Banner, Bans::AppLostFocusBan());
}

void Ads::ResetAudioSettings() const
{
    if (!_services->appDeclination->resetAudioSettingsAfterFullScreenAds)
        return;
    // Listeners are told after the reset, so that it does not undo what they set in response.
    Audio::Reset();
    EventManager::Instance().EmitAudioSettingsReset();
}

AdsPermissions Ads::Permissions() const
{
    // Before Initialize there are no services to ask. After it, a null configuration makes
    // GetAdsPermissions return the same defaults.
    if (!_services)
        return {};
    return PermissionsHandler::GetAdsPermissions(_services->inventory.Get(), _services->vip.Get(), _config.get());
}

bool Ads::IsFooterVisible() const
{
    return _mediation && _mediation->FooterBanner() && _mediation->FooterBanner()->CurrentlyVisible();
}

bool Ads::IsMrecVisible() const
{
    return _mediation && _mediation->MediumRect() && _mediation->MediumRect()->CurrentlyVisible();
}

void Ads::AddVisibilityBanOnAds(const AdVisibilityBan& ban)
{
    Bans::AddBanOnBanners(ban);
}

void Ads::RemoveVisibilityBanOnAds(const AdVisibilityBan& ban)
{
    Bans::RemoveBanOnBanners(ban);
}

void Ads::AddSettingsBanOnAds()
{
    AddVisibilityBanOnAds(Bans::SettingsAdVisibilityBan());
}

void Ads::RemoveSettingsBanOnAds()
{
    RemoveVisibilityBanOnAds(Bans::SettingsAdVisibilityBan());
}

std::string Ads::MediationVersionString() const
{
    return _mediation ? _mediation->VersionString() : "No Mediation";
}

std::string Ads::MediationExtraVersionString() const
{
    return _mediation ? _mediation->ExtraVersionString() : "";
}

}
