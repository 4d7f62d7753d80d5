/*
 * Decides whether an interstitial may appear, asks the mediation unit to show it and brings the
 * outcome back to the caller. The public overloads reduce an event, a name or a plain chance to
 * one probability, which must pass bans, a random draw and pacing before the unit is asked. A
 * request shared by the unit's callbacks and the blocker carries the caller's actions, and the
 * first ending to arrive claims it. Initialize has to run before any Show, because the checks read
 * the config through pointers that it fills.
 */
#include "ads/wrappers/interstitial_ad.h"

#include "ads/config/ads_config.h"
#include "ads/mediation/ad_units.h"
#include "ads/overlays/ads_ui.h"
#include "analytics/custom_events/custom_event_lib_interfaces.h"
#include "app_core/events/event_manager.h"
#include "foundation/logging/debug.h"
#include "metagame/clock/app_time.h"
#include "runtime/random.h"

namespace Tumbletile
{

namespace
{

/// The pacing counts on the device's instant, so that no change of zone or summer time moves the interval, and a
/// clock set back holds nothing back for longer.
DateTime DeviceInstant()
{
    return AppTime::Get()->CurrentDeviceInstant();
}

// Spreads one plain callback over both endings, since a failed fast ad reports through
// onFastAdFailed instead of onAdClosed. The request's flag lets only one of them through, so
// onClose runs once.
InterstitialAd::CallbackActions OnAnyEnd(std::function<void()> onClose)
{
    // An empty function wrapped in a lambda would look callable and throw when run, so it becomes
    // empty actions instead.
    if (!onClose)
        return {};
    return {
        .onAdClosed = [onClose](bool) { onClose(); },
        .onFastAdFailed = [onClose](FastAdFailureCause, const std::string&) { onClose(); },
    };
}

}

void InterstitialAd::Initialize(std::shared_ptr<IFullscreenUnit> interstitialAdUnit,
                                const ICustomEventLib& customEvents, const AdsConfig& adsConfig,
                                bool hasFastInterstitials, AdsUi& adsUi)
{
    _interstitialUnit = std::move(interstitialAdUnit);
    _customEvents = &customEvents;
    _adsConfig = &adsConfig;
    _hasFastInterstitials = hasFastInterstitials;
    _adsUi = &adsUi;
    // Built here because the targets come from the config. A second Initialize replaces the
    // object, which loads the stored counts again.
    _customInterstitialShowEvents.emplace(adsConfig.remoteData.interstitialEvents);
    // The earliest date makes the elapsed time huge, so the interval holds nothing back until an
    // accepted show sets a real instant.
    _interstitialLastShowTime = DateTime::MinValue();
}

bool InterstitialAd::Show(InterstitialShowEvent showEvent, CallbackActions actions)
{
    return Show(_adsConfig->remoteData.GetInterstitialProbability(showEvent), std::move(actions));
}

// A name with a configured probability goes by that alone and is not counted. Any other name goes
// to the counters, and when it is due it asks with 1, so that the draw cannot refuse it; bans and
// pacing still can.
bool InterstitialAd::Show(const std::string& eventName, CallbackActions actions)
{
    if (const auto probability = _adsConfig->remoteData.GetInterstitialProbability(eventName))
        return Show(*probability, std::move(actions));
    if (_customInterstitialShowEvents->RegisterEvent(eventName))
        return Show(1.0f, std::move(actions));
    return Refuse(actions);
}

bool InterstitialAd::Show(float probability, CallbackActions actions)
{
    if (!IsAllowedToShowInterstitial(probability))
        return Refuse(actions);
    // Emitted after the rules have passed but before the unit is asked, so it also counts requests
    // that the unit then turns down.
    EventManager::Instance().EmitDesiredImpressionInterstitial();
    return ShowInterstitialInternal(std::move(actions));
}

bool InterstitialAd::Show(InterstitialShowEvent showEvent, std::function<void()> onClose)
{
    return Show(showEvent, OnAnyEnd(std::move(onClose)));
}

bool InterstitialAd::Show(const std::string& eventName, std::function<void()> onClose)
{
    return Show(eventName, OnAnyEnd(std::move(onClose)));
}

bool InterstitialAd::Show(float probability, std::function<void()> onClose)
{
    return Show(probability, OnAnyEnd(std::move(onClose)));
}

bool InterstitialAd::IsBelowProbability(float probability)
{
    // The draw starts at 0.001 because a draw of 0 would let a probability of 0 pass. With 0.3,
    // draws up to 0.3 pass, about 30 in 100.
    return probability >= Random::Range(0.001f, 1.0f);
}

const IAdMediationUnit* InterstitialAd::Unit() const
{
    return _interstitialUnit.get();
}

bool InterstitialAd::IsAllowedToShowInterstitial(float probability) const
{
    const AdsRemoteConfigData& rules = _adsConfig->remoteData;
    // Stops at the first condition that fails, so a banned ad uses up no draw. The minimums are
    // inclusive: with an interval of 60 seconds, a request 60 seconds after the last show passes
    // and one after 59 does not.
    return AdVisibilityBanManager::CanBeShown(*this) && IsBelowProbability(probability) &&
           _customEvents->TotalStartGame() >= rules.minGamesStartedSinceInstall &&
           _customEvents->NumDaysSinceInstallation() >= rules.minDaysSinceInstall &&
           _customEvents->NumSessionsPlayedSinceInstallation() >= rules.minAppLaunchesSinceInstall &&
           (DeviceInstant() - _interstitialLastShowTime).TotalSeconds() >= rules.minSecondsBetweenInterstitials;
}

bool InterstitialAd::ShowInterstitialInternal(CallbackActions actions)
{
    // A factory chain that handled nothing leaves no unit; the caller still gets its close.
    if (!_interstitialUnit)
        return Refuse(actions);
    // Shared ownership keeps the actions and the flag alive for callbacks that arrive after this
    // method has returned.
    const auto request = std::make_shared<Request>(std::move(actions));
    if (!_interstitialUnit->Show(MutateCallbacks(request)))
    {
        Debug::Log("[INTER]: Invoke onClose from not show");
        // The actions were moved into the request, so the refusal has to read them from there and
        // not from the parameter.
        return Refuse(request->actions);
    }

    // Without a network a fast ad has failed by now, and nothing would lift a blocker or a ban again.
    if (request->wasCallbackInvoked)
        return false;

    // Set only once the ad is accepted and still running, so a refusal or an instant failure does
    // not delay the next one.
    _interstitialLastShowTime = DeviceInstant();
    // Leaving through the blocker ends the request as a close that was not fast. If the unit
    // reports its own close later, the flag turns it away.
    _adsUi->ShowBlocker([this, request] { Close(*request, false); });
    RaiseAdShown();
    return true;
}

bool InterstitialAd::Refuse(const CallbackActions& actions) const
{
    Call("OnAdClosed", actions.onAdClosed, false);
    return false;
}

// The callbacks hold the request by shared pointer but this object by plain pointer, so the
// wrapper must outlive them.
FullscreenCallbacks InterstitialAd::MutateCallbacks(const std::shared_ptr<Request>& request)
{
    FullscreenCallbacks callbacks;
    callbacks.onAdShown = [this, request](bool isFast) {
        Call("actions.OnAdShown", request->actions.onAdShown, isFast);
        _adsUi->HideLoadingScreen();
    };
    callbacks.onAdClosed = [this, request](bool isFast) { Close(*request, isFast); };
    if (_hasFastInterstitials)
    {
        callbacks.onFastAdRequested = [this] { _adsUi->ShowLoadingScreen(); };
        callbacks.onFastAdFailed = [this, request](FastAdFailureCause cause, const std::string& error) {
            HandleOnAdHidden(*request, [&] { Call("onClose", request->actions.onFastAdFailed, cause, error); });
        };
    }
    return callbacks;
}

void InterstitialAd::Close(Request& request, bool isFast)
{
    HandleOnAdHidden(request, [&] { Call("onClose", request.actions.onAdClosed, isFast); });
}

void InterstitialAd::HandleOnAdHidden(Request& request, const std::function<void()>& onClose)
{
    // Sets the flag and yields its old value in one step, so the second ending of a request stops
    // here.
    if (std::exchange(request.wasCallbackInvoked, true))
        return;
    _adsUi->HideLoadingScreen();
    RaiseAdHidden();
    _adsUi->HideBlocker();
    // Runs last, when the blocker is down and the ad counts as hidden, so the caller may open a
    // screen or ask for another ad from inside it.
    onClose();
}

}
