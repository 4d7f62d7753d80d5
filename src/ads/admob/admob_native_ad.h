#pragma once

#include "ads/mediation/ad_clients.h"
#include "device/ads/admob_plugin.h"

namespace Tumbletile
{

/// One ad object of the native plug-in. Its events are raised on the plug-in's thread. Made without an id it has no
/// native object, and every operation is harmless.
class AdmobNativeAd final : public AdClientCallbacks, public Device::AdmobPlugin::IMLAdCallback
{
public:
    /// What sets the four kinds apart.
    struct Kind
    {
        std::string_view className;
        /// For the log.
        std::string_view name;
        std::string_view logTag;
        bool registerAsActivityLifecycleCallbacks = false;
    };

    static const Kind Footer;
    static const Kind Mrec;
    static const Kind Interstitial;
    static const Kind Rewarded;

    static std::shared_ptr<AdmobNativeAd> Create(const Kind& kind, const std::string& adUnitId);

    explicit AdmobNativeAd(const Kind& kind) : _kind(kind) {}

    /// Calls the native object, if there is one, and else gives the result's empty value.
    template <class Method, class... Args>
    auto Call(Method method, Args... args) const
    {
        using Result = std::invoke_result_t<Method, Device::AdmobPlugin::Ad&, Args...>;
        return _native ? std::invoke(method, *_native, args...) : Result();
    }

    /// Without a native object it reports a close at once, which releases whoever waits for one.
    void ShowFullscreen();
    void Destroy();

private:
    void onAdLoaded() override;
    void onAdFailedToLoad(const std::string& reason) override;
    void onAdOpened() override;
    void onAdClosed() override;
    void onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) override;
    void onAdClicked() override;
    void onAdImpressionRecorded() override;
    void onUserEarnedReward() override;
    void Log(std::string_view message) const;

    Kind _kind;
    std::unique_ptr<Device::AdmobPlugin::Ad> _native;
};

}
