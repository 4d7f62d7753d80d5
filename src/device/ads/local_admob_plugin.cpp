/*
 * Answers the mediation plug-in's interface from local ads. Calls that act on an ad are journalled
 * and passed to a `LocalAd`, whose notices are translated into the plug-in's callbacks on a
 * worker. The plug-in reports its own events, such as the end of initialization, in the same way.
 * Receivers are held weakly, so an answer to one that is gone is dropped. Consent and the
 * header-bidding settings are recorded and have no other effect here.
 */
#include "device/ads/ad_inspector.h"
#include "device/ads/admob_plugin.h"
#include "device/ads/ads_journal.h"
#include "device/ads/local_ad.h"
#include "device/later.h"
#include "device/settings.h"

namespace Tumbletile::Device
{

namespace
{

constexpr std::string_view ServiceName = "admob";
/// The plug-in's grade for an exact amount.
constexpr int PreciseValue = 3;

// Matches the class names exactly and throws for an unknown one, so a misspelt class fails on
// creation and not at the first load.
AdFormat FormatOf(std::string_view className)
{
    if (className == AdmobPlugin::FooterClass)
        return AdFormat::Banner;
    if (className == AdmobPlugin::MrecClass)
        return AdFormat::Mrec;
    if (className == AdmobPlugin::InterstitialClass)
        return AdFormat::Interstitial;
    if (className == AdmobPlugin::RewardedClass)
        return AdFormat::Rewarded;
    throw ArgumentException(Format("The mediation plug-in has no class {0}", className));
}

void Deliver(const AdNotice& notice, AdmobPlugin::IMLAdCallback& callback)
{
    using enum AdNotice::Kind;
    switch (notice.kind)
    {
    case Loaded:
        return callback.onAdLoaded();
    case FailedToLoad:
        return callback.onAdFailedToLoad(notice.error);
    case Opened:
        return callback.onAdOpened();
    // A failed display reaches the receiver as a plain close, without the error text.
    case DisplayFailed:
    case Closed:
        return callback.onAdClosed();
    case Clicked:
        return callback.onAdClicked();
    case Impression:
        return callback.onAdImpressionRecorded();
    case Paid:
        // The amount stays in micros: 8'000 stands for 0.008 dollars.
        return callback.onPaidEvent(PreciseValue, notice.micros, "USD");
    case Rewarded:
        return callback.onUserEarnedReward();
    }
}

LocalAd::Listener DeliverOnWorker(std::weak_ptr<AdmobPlugin::IMLAdCallback> callback)
{
    // The local ad notifies from inside its own call, so the answer is handed to a worker. The
    // notice is copied, since the reference ends with this call, and the receiver is looked up
    // only when the job runs.
    return [callback](const AdNotice& notice) {
        LaterOnWorker([callback, notice] {
            if (const auto receiver = callback.lock())
                Deliver(notice, *receiver);
        });
    };
}

// One local ad behind the plug-in's ad interface. The ad is held in a `shared_ptr` because its
// delayed steps check a weak pointer: once this object lets go of it, waiting steps lapse.
class LocalAdmobAd final : public AdmobPlugin::Ad
{
public:
    LocalAdmobAd(AdFormat format, const std::string& adUnitId, std::weak_ptr<AdmobPlugin::IMLAdCallback> callback)
        : _adUnitId(adUnitId), _ad(std::make_shared<LocalAd>(format, adUnitId, DeliverOnWorker(std::move(callback))))
    {
    }

    void Load() override { Call("Load").Load(); }
    bool IsLoaded() const override { return _ad->IsLoaded(); }
    void Show() override { Call("Show").Show(); }
    void Destroy() override { Call("Destroy").Destroy(); }

    std::string GetMediationAdapterClassName() const override
    {
        // Empty until the first load; afterwards "HouseAds" gives a name that ends in
        // "HouseAdsAdapter".
        const std::string network = _ad->Network();
        return network.empty() ? "" : "com.tumbletile.mediation." + network + "Adapter";
    }

    void Hide() override { Call("Hide").Hide(); }
    void SetPositionTop() override { Call("SetPositionTop").SetPlacement({BannerPlacement::Kind::TopCenter}); }
    void SetPositionBottom() override { Call("SetPositionBottom").SetPlacement({BannerPlacement::Kind::BottomCenter}); }

    // In pixels from the top left of the whole screen, with no allowance for the safe area.
    void SetPosition(int x, int y) override
    {
        Call("SetPosition")
            .SetPlacement({BannerPlacement::Kind::AtPoint, {static_cast<float>(x), static_cast<float>(y)}});
    }

    float GetWidthInPixels() const override { return _ad->SizeInPixels().x; }
    float GetHeightInPixels() const override { return _ad->SizeInPixels().y; }

private:
    // Journals before the ad acts, so a call is on record even when it has no effect. The queries
    // use the ad directly and leave no entry.
    LocalAd& Call(std::string_view method) const
    {
        JournalAdsCall(ServiceName, method, {_adUnitId});
        return *_ad;
    }

    std::string _adUnitId;
    std::shared_ptr<LocalAd> _ad;
};

class LocalAdmobPlugin final : public AdmobPlugin
{
public:
    std::string AdmobSDKVersion() const override { return "1.0.0"; }
    std::string ImplementationVersion() const override { return "1.0.0"; }
    std::string AdaptersStatus() const override { return _isReady ? "HouseAds: ready\nHouseExchange: ready" : ""; }
    float Density() const override { return PixelsPerDp(); }

    void Initialize(bool isInOptInCountry, bool isConsentGiven, std::weak_ptr<IMLMediationCallbacks> callbacks) override
    {
        JournalAdsCall(ServiceName, "Initialize", {isInOptInCountry, isConsentGiven});
        _callbacks = std::move(callbacks);
        LocalAd::WhenSourceIsReady([this] {
            // Set before the callback is queued, so a receiver that then asks for the adapters'
            // status finds it filled.
            _isReady = true;
            CallBack([](IMLMediationCallbacks& receiver) { receiver.OnMediationInitialized(); });
        });
    }

    void InitializeAmazonAPS(const AmazonSettings& settings) override
    {
        JournalAdsCall(ServiceName, "InitializeAmazonAPS",
                       {settings.appId, settings.bannerSlot, settings.interstitialSlot, settings.isPhone,
                        settings.contentUrl, settings.isTestMode});
    }

    void UpdateConsent(bool isInOptInCountry, bool isConsentGiven) override
    {
        JournalAdsCall(ServiceName, "updateConsent", {isInOptInCountry, isConsentGiven});
    }

    void EnableTestMode(bool enabled) override
    {
        JournalAdsCall(ServiceName, "EnableTestMode", {enabled});
        _isTestMode = enabled;
    }

    void OpenAdInspector() override
    {
        JournalAdsCall(ServiceName, "openAdInspector");
        // The inspector opens only in test mode. Before the source has started, the status it
        // shows is empty.
        if (_isTestMode)
            ShowAdInspector("Ad inspector", AdaptersStatus());
        else
            CallBack([](IMLMediationCallbacks& receiver) { receiver.onAdInspectorFailedToOpen("Test mode is off."); });
    }

    std::unique_ptr<Ad> CreateAd(std::string_view className, const std::string& adUnitId,
                                 std::weak_ptr<IMLAdCallback> callback,
                                 bool registerAsActivityLifecycleCallbacks) override
    {
        // Recorded first, so the entry is there even when an unknown class name makes the next
        // line throw.
        JournalAdsCall(ServiceName, "Create", {adUnitId, className, registerAsActivityLifecycleCallbacks});
        return std::make_unique<LocalAdmobAd>(FormatOf(className), adUnitId, std::move(callback));
    }

private:
    void CallBack(void (*call)(IMLMediationCallbacks&)) const
    {
        // The weak pointer is copied, so a later `Initialize` does not redirect an answer under
        // way. `call` is a plain function pointer, which takes only lambdas without captures.
        LaterOnWorker([callbacks = _callbacks, call] {
            if (const auto receiver = callbacks.lock())
                call(*receiver);
        });
    }

    std::weak_ptr<IMLMediationCallbacks> _callbacks;
    bool _isReady = false;
    bool _isTestMode = false;
};

}

std::unique_ptr<AdmobPlugin> AdmobPlugin::MakeLocal()
{
    return std::make_unique<LocalAdmobPlugin>();
}

}
