/*
 * Keeps a full-screen ad ready by replacing its showing after each close, and falls back on an ad
 * loaded on demand. LoadAd builds a showing, connects it to the timers and to this unit, and
 * starts the load; a failure leads to a timed retry, and the end of a showing to the next LoadAd.
 * Show uses the loaded ad or passes the callbacks to ShowFastAd. The normal and the fast ads share
 * one paid event handler.
 */
#include "ads/units/preloaded_ad_unit.h"

#include "ads/revenue/paid_event_handler.h"
#include "debug/test_device/test_device.h"
#include "foundation/logging/debug.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

std::shared_ptr<IFullscreenUnit> InterstitialUnit::Create(FullscreenUnitData data)
{
    const std::shared_ptr<InterstitialUnit> unit(
        new InterstitialUnit(AdvertisementType::Interstitial, std::move(data)));
    unit->Start();
    return unit;
}

std::shared_ptr<IFullscreenUnit> RewardedUnit::Create(FullscreenUnitData data)
{
    const std::shared_ptr<RewardedUnit> unit(new RewardedUnit(AdvertisementType::Rewarded, std::move(data)));
    unit->Start();
    return unit;
}

PreloadedAdUnit::PreloadedAdUnit(AdvertisementType type, FullscreenUnitData data)
    : _type(type),
      _data(std::move(data)),
      _timers(EnumName(type) + "Unit", 0, _data.tryAgainTimeInSeconds, [this] { LoadAd(); }),
      _paidEventHandler(std::make_shared<PaidEventHandler>(_data.services.paidEventsSender, type, ""))
{
}

void PreloadedAdUnit::Start()
{
    // The first load creates _showing, which the log line and the accessors use without a null
    // check.
    LoadAd();
    _showing->Reporter().Log("CREATED");
}

void PreloadedAdUnit::DestroyAdUnit()
{
    // The flag is set first because destroying a showing in progress runs its callbacks, and a
    // Show called from one of them must be refused. The timers are cleaned up next so that no
    // retry loads a new ad.
    _isDestroyed = true;
    _timers.CleanupTimers();
    _showing->Destroy();
    if (_fastUnit)
        _fastUnit->DestroyAdUnit();
}

bool PreloadedAdUnit::IsBusy() const
{
    return _isDestroyed || _showing->IsShowing() || (_fastUnit && _fastUnit->IsBusy());
}

bool PreloadedAdUnit::Show(FullscreenCallbacks callbacks)
{
    if (IsBusy())
        return false;
    // The check for a fast client comes first, so that a unit without one simply returns false;
    // ShowFastAd called directly logs an error instead.
    if (!IsLoaded())
        return CanShowFastAd() && ShowFastAd(std::move(callbacks));
    _showing->Show(std::move(callbacks));
    return true;
}

bool PreloadedAdUnit::ShowFastAd(FullscreenCallbacks callbacks)
{
    const bool isRewarded = _type == AdvertisementType::Rewarded;
    if (!CanShowFastAd())
    {
        Debug::LogError(isRewarded ? "RewardedUnit: Fast rewarded doesn't have an id set."
                                   : "InterstitialUnit: Fast interstitial doesn't have an id set.");
        return false;
    }
    if (IsBusy())
        return false;

    if (_fastUnit)
        _fastUnit->DestroyAdUnit();
    const auto fastType = isRewarded ? AdvertisementType::FastRewarded : AdvertisementType::FastInterstitial;
    _fastUnit = std::make_shared<FastAdUnit>(fastType, _data, _paidEventHandler);
    if (TestDevice::Instance().IsEnabled())
        RecordFastAd(callbacks);
    // _fastUnit is assigned before this call because the callbacks wrapped by RecordFastAd read
    // it.
    _fastUnit->Show(std::move(callbacks));
    return true;
}

// Each wrapper keeps a copy of the caller's callback and runs it after recording, so the caller
// notices no difference.
void PreloadedAdUnit::RecordFastAd(FullscreenCallbacks& callbacks)
{
    callbacks.onFastAdRequested = [this, next = callbacks.onFastAdRequested] {
        _fastAdUnitId = _fastUnit->AdUnitId();
        CallIfSet(next);
    };
    callbacks.onFastAdLoaded = [this, next = callbacks.onFastAdLoaded] {
        _lastFastAdAdapterName = _fastUnit->MediationAdapterClassName();
        CallIfSet(next);
    };
}

void PreloadedAdUnit::LoadAd()
{
    _timers.OnAdRequested();
    _timers.StopTryAgainTimer();
    // Destroy clears OnEnded, so ending the old showing here does not lead back into LoadAd.
    if (_showing)
        _showing->Destroy();

    // The new showing must be in place before the lines below, as AdUnitId and the timers read its
    // client. When this runs from the OnEnded of the old showing, _previousShowing also keeps that
    // one alive; the one before it is released.
    _previousShowing = std::exchange(_showing, FullscreenShowing::Create(_type, _data, _paidEventHandler));
    _paidEventHandler->SetAdUnitId(AdUnitId());
    _timers.SetClient(_showing->Client());
    // The listeners are added before the load starts, so that an answer given during the call is
    // not missed.
    _showing->OnLoaded.Add(this, &PreloadedAdUnit::HandleOnAdLoaded);
    _showing->OnFailedToLoad.Add(&_timers, &AdTimersHandler::TryAgainAfter);
    _showing->OnEnded.Add(this, &PreloadedAdUnit::LoadNextAd);
    _showing->Client().LoadAd();
}

void PreloadedAdUnit::LoadNextAd()
{
    _showing->Reporter().Log("Load()");
    LoadAd();
}

void PreloadedAdUnit::HandleOnAdLoaded()
{
    _timers.StopTryAgainTimer();
    _showing->ReportLoaded();
}

}
