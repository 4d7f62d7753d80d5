/*
 * Runs one full-screen ad client from load to close, and turns its events into callbacks,
 * analytics and game events. Create subscribes to the client, the owner starts the load, and Show
 * stores the callbacks, whose presence marks a showing in progress. The client's close, the
 * opening timeout and Destroy all end in HandleOnAdClosed, which takes those callbacks out, so
 * that each showing is settled once.
 */
#include "ads/units/fullscreen_showing.h"

#include "analytics/api/advertising_events.h"
#include "app_core/events/event_manager.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

std::shared_ptr<FullscreenShowing> FullscreenShowing::Create(AdvertisementType type, const FullscreenUnitData& data,
                                                             std::shared_ptr<PaidEventHandler> paidEventHandler)
{
    const std::shared_ptr<FullscreenShowing> showing(new FullscreenShowing(type, data, std::move(paidEventHandler)));
    // Subscribing waits until a shared pointer owns the object, because HandleOnAdClosed calls
    // shared_from_this.
    showing->Subscribe();
    return showing;
}

// IsFast reads the type from the reporter while the members are being initialised, so _reporter
// must stay declared before _client.
FullscreenShowing::FullscreenShowing(AdvertisementType type, const FullscreenUnitData& data,
                                     std::shared_ptr<PaidEventHandler> paidEventHandler)
    : _reporter(type, data.services.mediator, std::move(paidEventHandler)),
      _client(IsFast() ? data.fastClientCreator() : data.clientCreator()),
      _defaultOnShowAction(data.defaultOnShowAction),
      _defaultOnCloseAction(data.defaultOnCloseAction),
      _openingTimer(OpeningTimeoutInSeconds, [this] { HandleOnAdClosed(); }, "OpeningTimer")
{
    if (!_client)
        throw InvalidOperationException(_reporter.UnitName() + " was given no client");
}

bool FullscreenShowing::IsFast() const
{
    return _reporter.Type() == AdvertisementType::FastInterstitial ||
           _reporter.Type() == AdvertisementType::FastRewarded;
}

bool FullscreenShowing::IsRewarded() const
{
    return _reporter.Type() == AdvertisementType::Rewarded || _reporter.Type() == AdvertisementType::FastRewarded;
}

void FullscreenShowing::Subscribe()
{
    _reporter.Follow(*_client);
    _client->OnAdLoaded.Add(this, &FullscreenShowing::HandleOnAdLoaded);
    _client->OnAdFailedToLoad.Add(this, &FullscreenShowing::HandleOnAdFailedToLoad);
    _client->OnAdOpening.Add(this, &FullscreenShowing::HandleOnAdOpening);
    _client->OnAdImpressionRecorded.Add(this, &FullscreenShowing::HandleOnAdImpressionRecorded);
    _client->OnUserEarnedReward.Add(this, [this] { _mustRewardUser = true; });
    _client->OnAdClosed.Add(this, &FullscreenShowing::HandleOnAdClosed);
}

void FullscreenShowing::ReportLoaded() const
{
    if (IsRewarded())
        EventManager::Instance().EmitRewardedVideoReady();
    _reporter.ReportLoaded(_client->GetMediationAdapterClassName());
}

void FullscreenShowing::Show(FullscreenCallbacks callbacks)
{
    _reporter.Log("SHOW");
    // The callbacks are stored before the client is asked to show, because the opening and close
    // handlers ignore events while there are none. The reward flag is cleared so that a reward
    // counts only if it is earned in this showing.
    _callbacks = std::move(callbacks);
    _mustRewardUser = false;
    _openingTimer.Start();
    // A client may close at once, which destroys it.
    std::shared_ptr(_client)->Show();
}

// Unsubscribing comes first, so that what the client raises while it is destroyed no longer
// reaches this object. Clearing OnEnded keeps the owner from loading another ad in response. The
// last call still tells the caller of a showing under way that it has closed, and pays a reward
// that was already earned. A second call does nothing.
void FullscreenShowing::Destroy()
{
    if (std::exchange(_isDestroyed, true))
        return;
    _client->Unsubscribe(this);
    _client->Unsubscribe(&_reporter);
    _client->Destroy();
    OnEnded.Clear();
    HandleOnAdClosed();
}

void FullscreenShowing::HandleOnAdLoaded() const
{
    if (_isDestroyed)
        return;
    _reporter.LogReceived(_client->GetMediationAdapterClassName());
    OnLoaded.Invoke();
}

void FullscreenShowing::HandleOnAdFailedToLoad(const std::string& error) const
{
    if (!_isDestroyed)
        OnFailedToLoad.Invoke(error);
}

void FullscreenShowing::HandleOnAdOpening()
{
    // An opening that arrives after the timeout has ended the showing is ignored, so nothing is
    // reported as shown after its close.
    if (!IsShowing())
        return;
    _openingTimer.Stop();
    if (!IsRewarded())
        _reporter.Log("HandleOnAdOpened");
    CallIfSet(_defaultOnShowAction);
    if (IsRewarded() || IsFast())
        CallIfSet(_callbacks->onAdShown, IsFast());
    _reporter.Send(AdvertisementEvent::Show);

    const EventManager& hub = EventManager::Instance();
    // A plain interstitial emits both an impression and a show here. A fast one emits only the
    // show, as its impression waits for HandleOnAdImpressionRecorded.
    if (_reporter.Type() == AdvertisementType::Interstitial)
        hub.EmitImpressionInterstitial();
    if (!IsRewarded())
        hub.EmitShowInterstitial();
    else if (IsFast())
        hub.EmitImpressionFastRewardedVideo();
    else
        hub.EmitImpressionRewardedVideo();
}

void FullscreenShowing::HandleOnAdImpressionRecorded() const
{
    // The other formats count their impression when they open.
    if (_reporter.Type() == AdvertisementType::FastInterstitial)
        EventManager::Instance().EmitImpressionInterstitial();
}

void FullscreenShowing::HandleOnAdClosed()
{
    if (!IsShowing())
        return;
    // A listener of OnEnded may release the last outside reference, and the reporter is still used
    // after that.
    const auto keepAlive = shared_from_this();
    // Emptying the member before any callback runs makes IsShowing false, so a repeated close, or
    // a Destroy called from a callback, returns early.
    const FullscreenCallbacks callbacks = *std::exchange(_callbacks, std::nullopt);
    _openingTimer.Stop();

    CallIfSet(_defaultOnCloseAction);
    if (!IsRewarded())
        _reporter.Log("HandleOnAdClosed");
    CallIfSet(callbacks.onAdClosed, IsFast());
    if (IsRewarded())
        SettleReward(callbacks);
    OnEnded.Invoke();
    _reporter.Send(AdvertisementEvent::Close);
    if (!IsRewarded())
        EventManager::Instance().EmitCloseInterstitial();
}

// The flag alone decides: a rewarded showing that ends by timeout or Destroy with no reward earned
// counts as cancelled. A fast rewarded video pays in the same way but sends no analytics for a
// watched ad.
void FullscreenShowing::SettleReward(const FullscreenCallbacks& callbacks) const
{
    if (!_mustRewardUser)
    {
        _reporter.Log("USER CANCELLED. Do NOT Reward User");
        CallIfSet(callbacks.onAdCancelled);
        EventManager::Instance().EmitRewardCancelled();
        return;
    }

    _reporter.Log("REWARD USER");
    CallIfSet(callbacks.onRewardUser);
    if (!IsFast())
        Analytics::SendRewardedAdWatched();
    EventManager::Instance().EmitRewardUser();
}

}
