/*
 * Asks the mediation unit for a rewarded video and passes its outcome to the caller. Show wraps
 * the actions in a shared request, and the unit's callbacks run them together with the loading
 * screen and the shown and hidden notices. A close goes through HandleClosed and a failed fast
 * video through HandleFastAdFailed; both mark the request as ended, which Show reads to learn
 * whether it is already over. Initialize must come first, as it supplies the unit and the screens.
 */
#include "ads/wrappers/rewarded_ad.h"

#include "ads/mediation/ad_units.h"
#include "ads/overlays/ads_ui.h"
#include "app_core/events/event_manager.h"
#include "foundation/logging/debug.h"

namespace Tumbletile
{

void RewardedAd::Initialize(std::shared_ptr<IFullscreenUnit> rewardedUnit, bool hasFastRewardedVideos, AdsUi& adsUi)
{
    _rewardedUnit = std::move(rewardedUnit);
    _hasFastRewardedVideos = hasFastRewardedVideos;
    _adsUi = &adsUi;
}

bool RewardedAd::IsAvailable() const
{
    return _rewardedUnit->IsLoaded();
}

bool RewardedAd::Show(CallbackActions actions)
{
    // Emitted before the availability check, so requests that find no video count as desired too.
    EventManager::Instance().EmitDesiredImpressionRewardedVideo();
    // With fast videos enabled the unit is asked even when nothing is loaded, because it may still
    // fetch one.
    if (!IsAvailable() && !_hasFastRewardedVideos)
    {
        Debug::Log("[ZQAds]: Rewarded video not available");
        return false;
    }

    const auto request = std::make_shared<Request>(std::move(actions));
    if (!_rewardedUnit->Show(MutateCallbacks(request)))
        return false;
    // Without a network a fast video has failed by now, and nothing would lift a ban again.
    if (!request->hasEnded)
        RaiseAdShown();
    return true;
}

bool RewardedAd::Show(std::function<void()> onRewardUser, std::function<void()> onAdCancelled)
{
    // The other actions stay empty, so a caller that wants to hear of a failed fast video has to
    // use the form above.
    return Show({.onRewardUser = std::move(onRewardUser), .onAdCancelled = std::move(onAdCancelled)});
}

const IAdMediationUnit* RewardedAd::Unit() const
{
    return _rewardedUnit.get();
}

FullscreenCallbacks RewardedAd::MutateCallbacks(const std::shared_ptr<Request>& request)
{
    FullscreenCallbacks callbacks;
    callbacks.onAdShown = [this, request](bool isFast) {
        Call("actions.OnAdShown", request->actions.onAdShown, isFast);
        _adsUi->HideLoadingScreen();
    };
    // Reward and cancellation leave the flag alone, since they follow the close, which has already
    // set it.
    callbacks.onRewardUser = [this, request] { Call("actions.OnRewardUser", request->actions.onRewardUser); };
    callbacks.onAdCancelled = [this, request] { Call("actions.OnAdCancelled", request->actions.onAdCancelled); };
    callbacks.onAdClosed = [this, request](bool isFast) { HandleClosed(*request, isFast); };
    if (_hasFastRewardedVideos)
    {
        callbacks.onFastAdRequested = [this] { _adsUi->ShowLoadingScreen(); };
        callbacks.onFastAdFailed = [this, request](FastAdFailureCause cause, const std::string& error) {
            HandleFastAdFailed(*request, cause, error);
        };
    }
    return callbacks;
}

void RewardedAd::HandleClosed(Request& request, bool isFast)
{
    // Makes a fast failure that arrives after the close do nothing.
    request.hasEnded = true;
    _adsUi->HideLoadingScreen();
    RaiseAdHidden();
    Call("actions.OnAdClosed", request.actions.onAdClosed, isFast);
}

void RewardedAd::HandleFastAdFailed(Request& request, FastAdFailureCause cause, const std::string& error)
{
    // A load that has timed out may still report its failure.
    if (std::exchange(request.hasEnded, true))
        return;
    _adsUi->HideLoadingScreen();
    Call("actions.OnFastAdFailed", request.actions.onFastAdFailed, cause, error);
    RaiseAdHidden();
}

}
