#pragma once

#include "device/service.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tumbletile::Device
{

/// The native mediation plug-in. Call it from the main thread; it calls back on a thread of its own, and only while
/// the receiver exists. The callbacks are spelled as the plug-in calls them.
class AdmobPlugin : public Service<AdmobPlugin>
{
public:
    static constexpr std::string_view FooterClass = "com.quorvex.android.admobmediation.MLAdmobFooter";
    static constexpr std::string_view MrecClass = "com.quorvex.android.admobmediation.MLAdmobMrec";
    static constexpr std::string_view InterstitialClass = "com.quorvex.android.admobmediation.MLAdmobInterstitial";
    static constexpr std::string_view RewardedClass = "com.quorvex.android.admobmediation.MLAdmobRewarded";

    class IMLMediationCallbacks
    {
    public:
        virtual ~IMLMediationCallbacks() = default;

        virtual void OnMediationInitialized() = 0;
        virtual void onAdInspectorFailedToOpen(const std::string& error) = 0;
    };

    class IMLAdCallback
    {
    public:
        virtual ~IMLAdCallback() = default;

        virtual void onAdLoaded() = 0;
        virtual void onAdFailedToLoad(const std::string& reason) = 0;
        virtual void onAdOpened() = 0;
        /// Also when a full-screen ad could not be displayed.
        virtual void onAdClosed() = 0;
        virtual void onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) = 0;
        virtual void onAdClicked() = 0;
        virtual void onAdImpressionRecorded() = 0;
        virtual void onUserEarnedReward() = 0;
    };

    /// One native ad object. Hiding, places and sizes are for banners, in pixels from the top left of the screen.
    class Ad
    {
    public:
        virtual ~Ad() = default;

        virtual void Load() = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
        virtual void Destroy() = 0;
        /// Any thread may ask.
        virtual std::string GetMediationAdapterClassName() const = 0;

        virtual void Hide() = 0;
        virtual void SetPositionTop() = 0;
        virtual void SetPositionBottom() = 0;
        virtual void SetPosition(int x, int y) = 0;
        virtual float GetWidthInPixels() const = 0;
        virtual float GetHeightInPixels() const = 0;
    };

    struct AmazonSettings
    {
        std::string appId;
        std::string bannerSlot;
        std::string interstitialSlot;
        bool isPhone;
        std::string contentUrl;
        bool isTestMode;
    };

    static std::unique_ptr<AdmobPlugin> MakeLocal();

    virtual std::string AdmobSDKVersion() const = 0;
    virtual std::string ImplementationVersion() const = 0;
    /// Empty until the plug-in is ready.
    virtual std::string AdaptersStatus() const = 0;
    /// Pixels to a dp.
    virtual float Density() const = 0;

    virtual void Initialize(bool isInOptInCountry, bool isConsentGiven,
                            std::weak_ptr<IMLMediationCallbacks> callbacks) = 0;
    virtual void InitializeAmazonAPS(const AmazonSettings& settings) = 0;
    virtual void UpdateConsent(bool isInOptInCountry, bool isConsentGiven) = 0;
    virtual void EnableTestMode(bool enabled) = 0;
    virtual void OpenAdInspector() = 0;

    /// `className` is one of the four above. Only banners heed the flag.
    virtual std::unique_ptr<Ad> CreateAd(std::string_view className, const std::string& adUnitId,
                                         std::weak_ptr<IMLAdCallback> callback,
                                         bool registerAsActivityLifecycleCallbacks) = 0;
};

}
