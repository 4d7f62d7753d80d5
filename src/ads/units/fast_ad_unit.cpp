/*
 * Requests a full-screen ad while the player waits and shows it as soon as it loads, unless the
 * timeout has passed. Show creates a new showing, subscribes to it and starts the timer before
 * loading. A load, a failure, the timeout or a destruction then ends the wait, and failures reach
 * the caller through Fail.
 */
#include "ads/units/fast_ad_unit.h"

#include "platform/native/native.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

FastAdUnit::FastAdUnit(AdvertisementType type, FullscreenUnitData data,
                       std::shared_ptr<PaidEventHandler> paidEventHandler)
    : _type(type),
      _data(std::move(data)),
      _paidEventHandler(std::move(paidEventHandler)),
      _timeoutTimer(DefaultTimeout, [this] { TimeOut(); }, "TimeoutTimer")
{
}

void FastAdUnit::Show(FullscreenCallbacks callbacks)
{
    _callbacks = std::move(callbacks);
    if (!Native::IsNetworkAvailable())
    {
        Fail(FastAdFailureCause::NoInternet, "");
        return;
    }

    _showing = FullscreenShowing::Create(_type, _data, _paidEventHandler);
    _showing->Reporter().Log("CREATED");
    _showing->OnLoaded.Add(this, &FastAdUnit::HandleOnAdLoaded);
    _showing->OnFailedToLoad.Add(this, &FastAdUnit::HandleOnAdFailedToLoad);
    _showing->OnEnded.Add(this, &FastAdUnit::DestroyAdUnit);
    _adTimedOut = false;
    // Must run before LoadAd, so that an answer given during that call finds a timer to stop.
    _timeoutTimer.Start();
    CallIfSet(_callbacks.onFastAdRequested);
    _showing->Client().LoadAd();
}

void FastAdUnit::DestroyAdUnit()
{
    if (_showing)
        _showing->Destroy();
    // The player is still waiting for the ad.
    if (_timeoutTimer.IsRunning())
    {
        _timeoutTimer.Stop();
        Fail(FastAdFailureCause::Other, "The ad unit was destroyed");
    }
}

void FastAdUnit::TimeOut()
{
    _adTimedOut = true;
    Fail(FastAdFailureCause::Timeout, "");
}

void FastAdUnit::HandleOnAdLoaded()
{
    _timeoutTimer.Stop();
    CallIfSet(_callbacks.onFastAdLoaded);
    // A late ad is not shown, since the caller has already been told of the timeout.
    if (_adTimedOut)
        return;
    _showing->ReportLoaded();
    _showing->Show(_callbacks);
}

void FastAdUnit::HandleOnAdFailedToLoad(const std::string& error)
{
    _showing->Reporter().Log("NO FILL (" + error + ")");
    _timeoutTimer.Stop();
    Fail(FastAdFailureCause::Other, error);
}

// The network is checked again here, so a Timeout is reported as NoInternet if the connection is
// gone by then. The unit must be owned by a shared_ptr for shared_from_this to work.
void FastAdUnit::Fail(FastAdFailureCause causeWhenOnline, const std::string& error)
{
    // The caller may ask for another ad, which releases this unit.
    const auto keepAlive = shared_from_this();
    CallIfSet(_callbacks.onFastAdFailed,
              Native::IsNetworkAvailable() ? causeWhenOnline : FastAdFailureCause::NoInternet, error);
}

}
