#pragma once

#include "ads/units/fullscreen_showing.h"

namespace Tumbletile
{

/// A fast interstitial or rewarded video: one ad that is loaded when it is wanted, and shown the moment it arrives.
/// Its parent unit keeps it until the next one.
class FastAdUnit final : public Object
{
public:
    /// An ad that arrives later than this is not shown.
    static constexpr float DefaultTimeout = 10;

    FastAdUnit(AdvertisementType type, FullscreenUnitData data, std::shared_ptr<PaidEventHandler> paidEventHandler);

    std::string AdUnitId() const { return _showing ? _showing->Client().AdUnitId() : ""; }
    std::string MediationAdapterClassName() const
    {
        return _showing ? _showing->Client().GetMediationAdapterClassName() : "";
    }
    /// The player is waiting for the ad, or watching it.
    bool IsBusy() const { return _timeoutTimer.IsRunning() || (_showing && _showing->IsShowing()); }

    /// Call it once. Without a network the failure is reported before it returns.
    void Show(FullscreenCallbacks callbacks);
    void DestroyAdUnit();

private:
    void TimeOut();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);
    void Fail(FastAdFailureCause causeWhenOnline, const std::string& error);

    AdvertisementType _type;
    FullscreenUnitData _data;
    std::shared_ptr<PaidEventHandler> _paidEventHandler;
    AdTimer _timeoutTimer;
    std::shared_ptr<FullscreenShowing> _showing;
    FullscreenCallbacks _callbacks;
    /// A late ad is never shown.
    bool _adTimedOut = false;
};

}
