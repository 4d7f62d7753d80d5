/*
 * Simulates one ad unit: timed loads, a banner or full-screen view, and notices to the listener,
 * with faults switched on by settings. A load finishes after a delay and picks the next house ad;
 * a full-screen ad then waits for `Show`, while a banner appears once it is both wanted and
 * loaded, which `UpdateBanner` decides. Delayed steps go through `After`, which drops them once
 * the ad is gone or destroyed.
 */
#include "device/ads/local_ad.h"

#include "device/ads/banner_view.h"
#include "device/ads/fullscreen_ad_view.h"
#include "device/later.h"
#include "device/settings.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>

namespace Tumbletile::Device
{

namespace
{

using Kind = AdNotice::Kind;

constexpr float StartSeconds = 0.2f;
constexpr float LoadSeconds = 0.3f;
constexpr float AutoRefreshSeconds = 30;

std::int64_t UsualMicros(AdFormat format)
{
    // Micros are millionths of the currency unit, so 15'000 is 0.015. The format's numeric value
    // is the index.
    constexpr std::array<std::int64_t, 4> microsByFormat = {300, 900, 8'000, 15'000};
    return microsByFormat.at(static_cast<std::size_t>(format));
}

/// Each format goes through the house ads in turn.
int NextHouseAd(AdFormat format)
{
    // Kept per format and shared by all units of it. The different starts give the four formats
    // different first pictures.
    static std::array<int, 4> next = {0, 1, 2, 3};
    return next.at(static_cast<std::size_t>(format))++;
}

}

LocalAd::LocalAd(AdFormat format, std::string unitId, Listener listener)
    : _format(format), _unitId(std::move(unitId)), _listener(std::move(listener))
{
}

void LocalAd::WhenSourceIsReady(std::function<void()> onReady)
{
    if (!Settings::IsOn("ads_never_ready"))
        Later(std::move(onReady), StartSeconds);
}

void LocalAd::Load()
{
    if (!_isDestroyed && !Settings::IsOn("ads_never_ready"))
        After(Settings::Get("ads_load_seconds", LoadSeconds), &LocalAd::FinishLoad);
}

void LocalAd::Show()
{
    if (!IsFullscreen(_format))
    {
        _isBannerWanted = true;
        UpdateBanner();
    }
    else if (!std::exchange(_isLoaded, false) || HasFault("ads_display_fails"))
        Notify(Kind::DisplayFailed, "The ad could not be displayed");
    else if (!HasFault("ads_never_shown"))
        OpenFullscreen();
}

void LocalAd::Hide()
{
    _isBannerWanted = false;
    UpdateBanner();
}

void LocalAd::SetPlacement(BannerPlacement placement)
{
    _placement = placement;
    UpdateBanner();
}

void LocalAd::Destroy()
{
    if (std::exchange(_isDestroyed, true))
        return;
    _isLoaded = false;
    if (_banner)
    {
        _banner->Owner()->SetActive(false);
        _banner->Owner()->Destroy();
    }
    if (_fullscreen)
        _fullscreen->Remove();

    // Sends notices that the guard in `After` would otherwise hold back, so that a listener can be
    // tried with an ad it has already destroyed.
    if (HasFault("ads_callback_after_destroy"))
    {
        for (const Kind late : {Kind::Loaded, Kind::Paid, Kind::Closed})
            Notify(late);
    }
}

Vector2 LocalAd::SizeInPixels() const
{
    return BannerView::SizeInPixels(_format);
}

std::string LocalAd::Network() const
{
    if (_houseAd < 0)
        return "";
    return _houseAd % 2 == 0 ? "HouseAds" : "HouseExchange";
}

bool LocalAd::HasFault(std::string_view key) const
{
    // An empty list of units means that the fault applies to all of them.
    const auto faultyUnits = Settings::Get<std::vector<std::string>>("ads_faulty_units", {});
    return Settings::IsOn(key) && (faultyUnits.empty() || std::ranges::count(faultyUnits, _unitId) > 0);
}

bool LocalAd::PaysAt(std::string_view moment) const
{
    return Settings::GetString("ads_paid", "impression") == moment;
}

void LocalAd::Notify(Kind kind, std::string error) const
{
    _listener({
        .kind = kind,
        .network = Network(),
        .error = std::move(error),
        .micros = Settings::Get("ads_revenue_micros", UsualMicros(_format)),
    });
}

void LocalAd::After(float seconds, void (LocalAd::*step)())
{
    Later(
        [ad = weak_from_this(), this, step] {
            // The lock keeps the ad alive through the step, and when it fails `this` must not be
            // touched. It also fails for an ad that no `shared_ptr` owns, whose steps would then
            // never run.
            if (const auto kept = ad.lock(); kept && !_isDestroyed)
                (this->*step)();
        },
        seconds);
}

void LocalAd::FinishLoad()
{
    if (!Settings::Online() || HasFault("ads_no_fill"))
    {
        Notify(Kind::FailedToLoad, Settings::Online() ? "No fill" : "Network error");
        return;
    }

    // The state changes before the notices go out, because the listener is called at once and may
    // ask for the network or whether the ad is loaded.
    _houseAd = NextHouseAd(_format);
    _isLoaded = true;
    _isImpressionDue = true;
    if (PaysAt("before_load"))
        Notify(Kind::Paid);
    Notify(Kind::Loaded);
    if (PaysAt("after_load"))
        Notify(Kind::Paid);
    if (!IsFullscreen(_format))
        UpdateBanner();
}

void LocalAd::RecordImpression()
{
    _isImpressionDue = false;
    Notify(Kind::Impression);
    if (PaysAt("impression"))
        Notify(Kind::Paid);
}

void LocalAd::UpdateBanner()
{
    const bool shows = _isBannerWanted && _isLoaded && !World::IsQuitting();
    if (shows && !_banner)
    {
        _banner = BannerView::Create(_format);
        _banner->OnClicked.Add(this, &LocalAd::OnBannerClicked);
    }
    if (!_banner)
        return;

    _banner->SetPlacement(_placement);
    _banner->Owner()->SetActive(shows);
    // An impression counts once per load, so hiding and showing the banner again adds none. The
    // refresh interval starts here and not at the load.
    if (shows && _isImpressionDue)
    {
        _banner->SetHouseAd(_houseAd);
        RecordImpression();
        After(AutoRefreshSeconds, &LocalAd::AutoRefresh);
    }
}

void LocalAd::OnBannerClicked() const
{
    Notify(Kind::Clicked);
    Notify(Kind::Opened);
}

void LocalAd::AutoRefresh()
{
    // Read when the interval is over, so switching the refresh off in the meantime still prevents
    // the load.
    if (_refreshesItself)
        Load();
}

void LocalAd::OpenFullscreen()
{
    _fullscreen = FullscreenAdView::Open(_format, _houseAd);
    _fullscreen->OnClicked.Add(this, [this] { Notify(Kind::Clicked); });
    _fullscreen->OnVideoEnded.Add(this, &LocalAd::OnVideoEnded);
    _fullscreen->OnClosed.Add(this, &LocalAd::OnFullscreenClosed);
    Notify(Kind::Opened);
    RecordImpression();
}

void LocalAd::OnVideoEnded()
{
    // The reward comes now, after the close or not at all, depending on the faults.
    if (HasFault("ads_reward_after_close"))
        _isLateRewardDue = true;
    else if (!HasFault("ads_close_without_reward"))
        Notify(Kind::Rewarded);
}

void LocalAd::OnFullscreenClosed()
{
    Notify(Kind::Closed);
    if (std::exchange(_isLateRewardDue, false))
        Notify(Kind::Rewarded);
}

}
