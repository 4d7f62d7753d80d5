/*
 * Times the refresh of the footer banner and passes its clicks and impressions to the event
 * manager. Each load sets a new refresh period, and later visibility changes start, pause or
 * resume the timer that counts it down.
 */
#include "ads/units/footer_unit.h"

#include "app_core/events/event_manager.h"
#include "runtime/format.h"

#include <cmath>

namespace Tumbletile
{

std::shared_ptr<IBannerUnit> FooterUnit::Create(BannerUnitData data)
{
    const std::shared_ptr<FooterUnit> unit(new FooterUnit(data));
    unit->Start();
    return unit;
}

FooterUnit::FooterUnit(const BannerUnitData& data)
    : ABannerUnit(AdvertisementType::Banner, data, data.refreshTimeInSeconds),
      _refreshTimeInSeconds(data.refreshTimeInSeconds)
{
}

void FooterUnit::HandleOnAdOpening()
{
    EventManager::Instance().EmitClickBanner();
}

void FooterUnit::EmitShowImpression()
{
    EventManager::Instance().EmitImpressionBanner();
}

void FooterUnit::AfterAdLoaded()
{
    // The time spent loading counts towards the period. With a refresh time of 30 s, a load of 4.4
    // s leaves 25.6, rounded up to 26; a load of 25 s leaves 5, raised to the minimum of 10.
    const auto loadTime = static_cast<float>(_timers.TimeSince(LoadingState::Requested).TotalSeconds());
    const float left = _refreshTimeInSeconds - loadTime;
    _currentRefreshTime = std::ceil(std::max(MinimumRefreshTimeInSeconds, left));

    AdTimer* refresh = _timers.RefreshTimer();
    if (refresh && CurrentlyVisible())
        refresh->Start(_currentRefreshTime);
    else if (refresh)
        refresh->Stop();
}

void FooterUnit::AfterSetVisibility(bool)
{
    AdTimer* refresh = _timers.RefreshTimer();
    if (!refresh)
        return;
    if (CurrentlyVisible())
        ResumeRefresh(*refresh);
    else if (refresh->Pause())
        _reporter.Log(Format("PAUSED Refresh Timer ({0}s)", refresh->RemainingTimeInSeconds()));
}

void FooterUnit::ResumeRefresh(AdTimer& refresh) const
{
    const AdTimer* tryAgain = _timers.TryAgainTimer();
    // While a load is under way or a retry is pending, the timer is left alone: AfterAdLoaded sets
    // it once an ad arrives.
    if (_timers.State() == LoadingState::Requested || (tryAgain && tryAgain->IsRunning()))
        return;
    // A timer stopped by a load that ended while hidden has nothing to resume, so it starts with
    // the full period.
    if (refresh.IsIdle())
        refresh.Start(_currentRefreshTime);
    else
        refresh.Resume();
}

}
