#pragma once

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/fast_ad_failure_cause.h"
#include "ads/interstitial_show_event.h"
#include "ads/wrappers/ad_wrapper.h"
#include "ads/wrappers/custom_interstitial_show_events.h"
#include "runtime/date_time.h"

#include <memory>
#include <optional>

namespace Tumbletile
{

class AdsUi;
class ICustomEventLib;
class IFullscreenUnit;
struct AdsConfig;
struct FullscreenCallbacks;

/// Shows an interstitial when the pacing rules allow it. Each request ends in exactly one closing callback.
class InterstitialAd final : public IAdWrapper, public IAdCanBeBanned
{
public:
    /// Any of them may be empty.
    struct CallbackActions
    {
        using FastInterstitialFailureCause = FastAdFailureCause;

        /// Only a fast interstitial reports this.
        std::function<void(bool isFastInterstitial)> onAdShown = {};
        /// The ad closed, the request was refused, or the player tapped the blocker away.
        std::function<void(bool isFastInterstitial)> onAdClosed = {};
        /// Takes the place of `onAdClosed`.
        std::function<void(FastInterstitialFailureCause cause, const std::string& error)> onFastAdFailed = {};
    };

    InterstitialAd() : IAdWrapper("interstitial") {}

    /// Also restarts the interval between interstitials. The references must outlive the binding.
    void Initialize(std::shared_ptr<IFullscreenUnit> interstitialAdUnit, const ICustomEventLib& customEvents,
                    const AdsConfig& adsConfig, bool hasFastInterstitials, AdsUi& adsUi);

    ZQAdType AdType() const override { return ZQAdType::Interstitial; }

    /// True when an ad is on its way to the screen. After false, the closing callback has already run.
    bool Show(InterstitialShowEvent showEvent, CallbackActions actions);
    bool Show(const std::string& eventName, CallbackActions actions);
    bool Show(float probability, CallbackActions actions);

    /// The same, with one callback for every way in which the request can end.
    bool Show(InterstitialShowEvent showEvent, std::function<void()> onClose);
    bool Show(const std::string& eventName, std::function<void()> onClose);
    bool Show(float probability, std::function<void()> onClose);

    /// Draws anew at each call. 0 never passes, and 1 always does.
    static bool IsBelowProbability(float probability);

protected:
    const IAdMediationUnit* Unit() const override;

private:
    /// Each request has a flag of its own, so that a late callback of one cannot end the next.
    struct Request
    {
        CallbackActions actions;
        bool wasCallbackInvoked = false;
    };

    bool IsAllowedToShowInterstitial(float probability) const;
    bool ShowInterstitialInternal(CallbackActions actions);
    bool Refuse(const CallbackActions& actions) const;
    FullscreenCallbacks MutateCallbacks(const std::shared_ptr<Request>& request);
    void Close(Request& request, bool isFast);
    void HandleOnAdHidden(Request& request, const std::function<void()>& onClose);

    std::shared_ptr<IFullscreenUnit> _interstitialUnit;
    std::optional<CustomInterstitialShowEvents> _customInterstitialShowEvents;
    const AdsConfig* _adsConfig = nullptr;
    bool _hasFastInterstitials = false;
    AdsUi* _adsUi = nullptr;
    const ICustomEventLib* _customEvents = nullptr;
    /// The device's instant of the last show that the unit accepted.
    DateTime _interstitialLastShowTime;
};

}
