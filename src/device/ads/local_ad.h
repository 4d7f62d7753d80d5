#pragma once

#include "device/ads/ad_format.h"
#include "runtime/ref.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Tumbletile::Device
{

class BannerView;
class FullscreenAdView;

/// What has happened to a local ad.
struct AdNotice
{
    enum class Kind
    {
        Loaded,
        FailedToLoad,
        /// A full-screen ad has appeared, or a banner has been tapped open.
        Opened,
        DisplayFailed,
        Closed,
        Clicked,
        Impression,
        Paid,
        Rewarded,
    };

    Kind kind;
    std::string network = {};
    std::string error = {};
    std::int64_t micros = 0;
};

/// One ad unit of the local source that both mediations draw on. It loads and shows house ads, and fails as the
/// device's settings say. Main thread only, but for `Network`.
class LocalAd final : public Object
{
public:
    using Listener = std::function<void(const AdNotice&)>;

    /// The listener is called at once, so it is for the plug-in to answer later. Keep the ad in a `shared_ptr`.
    LocalAd(AdFormat format, std::string unitId, Listener listener);

    /// Calls back when the source has started, which it may never do.
    static void WhenSourceIsReady(std::function<void()> onReady);

    void Load();
    bool IsLoaded() const { return _isLoaded; }
    /// A full-screen ad is used up by this. A banner appears as soon as it has an ad.
    void Show();
    void Destroy();

    void Hide();
    void SetPlacement(BannerPlacement placement);
    void SetAutoRefresh(bool refreshes) { _refreshesItself = refreshes; }
    Vector2 SizeInPixels() const;

    /// The ad network of the last load; empty before the first.
    std::string Network() const;

private:
    bool HasFault(std::string_view key) const;
    bool PaysAt(std::string_view moment) const;
    void Notify(AdNotice::Kind kind, std::string error = {}) const;
    void After(float seconds, void (LocalAd::*step)());

    void FinishLoad();
    void RecordImpression();
    void UpdateBanner();
    void OnBannerClicked() const;
    void AutoRefresh();
    void OpenFullscreen();
    void OnVideoEnded();
    void OnFullscreenClosed();

    AdFormat _format;
    std::string _unitId;
    Listener _listener;
    Ref<BannerView> _banner;
    Ref<FullscreenAdView> _fullscreen;
    BannerPlacement _placement;
    std::atomic<int> _houseAd = -1;
    bool _isLoaded = false;
    bool _isBannerWanted = false;
    bool _isImpressionDue = false;
    bool _isLateRewardDue = false;
    bool _refreshesItself = false;
    bool _isDestroyed = false;
};

}
