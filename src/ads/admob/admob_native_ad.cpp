/*
 * Wraps one native ad object and turns the plug-in's callbacks into events. Create picks the
 * native class from a Kind and registers the wrapper as the callback receiver; each callback then
 * writes a log line and raises its event. Calls in the other direction go through Call,
 * ShowFullscreen and Destroy, which all cope with a missing native object.
 */
#include "ads/admob/admob_native_ad.h"

#include "foundation/logging/debug.h"

namespace Tumbletile
{

using Device::AdmobPlugin;

// Only the footer registers for activity lifecycle callbacks. It shares its name and log tag with
// the medium rectangle, so the log lines of the two look alike.
constinit const AdmobNativeAd::Kind AdmobNativeAd::Footer = {AdmobPlugin::FooterClass, "Banner", "AMLAdmobBannerClient",
                                                             true};
constinit const AdmobNativeAd::Kind AdmobNativeAd::Mrec = {AdmobPlugin::MrecClass, "Banner", "AMLAdmobBannerClient"};
constinit const AdmobNativeAd::Kind AdmobNativeAd::Interstitial = {AdmobPlugin::InterstitialClass, "Interstitial",
                                                                   "Ads Interstitial"};
constinit const AdmobNativeAd::Kind AdmobNativeAd::Rewarded = {AdmobPlugin::RewardedClass, "Rewarded", "Ads Rewarded"};

std::shared_ptr<AdmobNativeAd> AdmobNativeAd::Create(const Kind& kind, const std::string& adUnitId)
{
    // The wrapper must be in a shared_ptr before CreateAd, which takes it as the callback
    // receiver. An empty id still returns a wrapper, never null, and raises no failure event.
    auto ad = std::make_shared<AdmobNativeAd>(kind);
    if (adUnitId.empty())
        Debug::LogWarning(Format("Could not create {0}: null adUnitId", kind.name));
    else
        ad->_native =
            AdmobPlugin::Get().CreateAd(kind.className, adUnitId, ad, kind.registerAsActivityLifecycleCallbacks);
    return ad;
}

void AdmobNativeAd::ShowFullscreen()
{
    // Without a native object the close event is raised within this call, so listeners must be
    // attached before showing.
    if (_native)
        _native->Show();
    else
        onAdClosed();
}

void AdmobNativeAd::Destroy()
{
    // Events are cleared first, so that a callback caused by the destruction finds no listeners.
    ClearEvents();
    Call(&AdmobPlugin::Ad::Destroy);
}

void AdmobNativeAd::onAdLoaded()
{
    Log("onLoaded Callback");
    OnAdLoaded.Invoke();
}

void AdmobNativeAd::onAdFailedToLoad(const std::string& reason)
{
    Log("onFailed Callback: " + reason);
    OnAdFailedToLoad.Invoke(reason);
}

void AdmobNativeAd::onAdOpened()
{
    Log("onAdOpened Callback");
    OnAdOpening.Invoke();
}

void AdmobNativeAd::onAdClosed()
{
    Log("onAdClosed Callback");
    OnAdClosed.Invoke();
}

void AdmobNativeAd::onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode)
{
    // Precision goes only to the log. A value of 2500 micros is 0.0025 of one unit of the
    // currency.
    Log(Format("onPaid Callback. Precision: {0}, valueInMicro: {1}, currencyCode: {2}", precision, valueInMicros,
               currencyCode));
    OnPaidEvent.Invoke(valueInMicros, currencyCode);
}

void AdmobNativeAd::onAdClicked()
{
    Log("onClicked Callback.");
    OnAdClicked.Invoke();
}

void AdmobNativeAd::onAdImpressionRecorded()
{
    Log("onImpressionRecorded Callback.");
    OnAdImpressionRecorded.Invoke();
}

void AdmobNativeAd::onUserEarnedReward()
{
    Log("onOnUserEarnedReward Callback");
    OnUserEarnedReward.Invoke();
}

void AdmobNativeAd::Log(std::string_view message) const
{
    Debug::Log(Format("{0}: {1}", _kind.logTag, message));
}

}
