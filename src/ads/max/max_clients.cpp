/*
 * Turns calls on the client interfaces into calls of the MAX SDK, and the SDK's events into the
 * events of those interfaces. The `Client` template holds what the four kinds share,
 * `BannerClient` adds a placed view, and `FullscreenClient` adds readiness and the close. A
 * factory builds a client and then subscribes it, which has to come before the first load, or the
 * outcome would go unheard. A load may first fetch a bid from Amazon, and either answer leads on
 * to the SDK's request.
 */
#include "ads/max/max_clients.h"

#include "ads/config/ads_constants.h"
#include "analytics/api/advertising_events.h"
#include "device/ads/amazon_aps.h"
#include "device/ads/max_sdk.h"
#include "engine/render/screen.h"
#include "foundation/logging/debug.h"
#include "foundation/threading/action_extensions.h"
#include "platform/native/native.h"
#include "runtime/rounding.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

namespace Tumbletile::MaxClients
{

namespace
{

using Device::AdFormat;
using Device::BidKind;
using Device::MaxSdk;
using AdInfo = MaxSdk::AdInfo;
using Position = Device::BannerPlacement::Kind;

constexpr Color BackgroundColor = Color::Hex(0x000000, 0.01f);

/// What sets the four kinds apart: the bid, and the wording of some breadcrumbs.
struct Kind
{
    const char* name;
    AdFormat format;
    BidKind bidKind;
    // Both sizes are 0 for the interstitial, whose bid carries no size of its own.
    int bidWidth;
    int bidHeight;
    const char* loadRequest;
    const char* loadFailed;
};

constexpr Kind Footer = {"FooterClient", AdFormat::Banner, BidKind::Banner, 320, 50, "Load Request", "LoadFailed: "};
constexpr Kind Mrec = {"MrecClient", AdFormat::Mrec, BidKind::Banner, 320, 250, "Load Request", "FailedToLoad: "};
constexpr Kind Interstitial = {"InterstitialClient", AdFormat::Interstitial, BidKind::Interstitial, 0, 0,
                               "Load Request",       "Load Failed: "};
constexpr Kind Rewarded = {"RewardedClient", AdFormat::Rewarded, BidKind::Video, 320, 480,
                           "Load request",   "Load Failed: "};

// The interface is a parameter, so that banners and full-screen ads share this code and still keep
// their own abstract methods. Its members need `this->`, because names from a dependent base are
// not found otherwise.
template <class Interface>
class Client : public Interface
{
public:
    Client(const Kind& kind, const std::string& adUnitId, const std::string& amazonId)
        : Interface(kind.name, adUnitId, amazonId), _kind(kind)
    {
    }

    std::string GetMediationAdapterClassName() const override { return _adapterName; }

    // Without an Amazon id a load goes straight to the SDK. With one, a footer bids on each load,
    // while an interstitial bids on the first and goes straight on from the second, since
    // `exchange` returns the flag's earlier value.
    void LoadAd() override
    {
        // A banner bids before each load, and a full-screen ad only before its first.
        if (this->AmazonAdUnitId().empty() || (IsFullscreen(_kind.format) && std::exchange(_requestPassed, true)))
        {
            RequestAd();
            return;
        }
        const Device::BidRequest bid = {_kind.bidKind, _kind.bidWidth, _kind.bidHeight, this->AmazonAdUnitId()};
        // A failed bid does not stop the load: its error is passed on under a parameter of its
        // own, and the request follows as after a success.
        Device::AmazonAps::Get().LoadAd(bid, RequestAdWith("amazon_ad_response"), RequestAdWith("amazon_ad_error"));
    }

    void Show() override
    {
        // The network's name comes from the last load and is empty before the first.
        Breadcrumb("Show " + _adapterName);
        MaxSdk::Get().Show(_kind.format, this->AdUnitId());
    }

    void Destroy() override
    {
        // The SDK's events and a bid that is still under way then pass this client by.
        this->EndLifetime();
    }

    /// The second step of the construction, once the client is shared.
    virtual void Subscribe()
    {
        Events().onLoaded.Add(this, &Client::OnLoaded);
        Events().onLoadFailed.Add(this, &Client::OnLoadFailed);
        Events().onRevenuePaid.Add(this, &Client::OnRevenuePaid);
        Relay(Events().onDisplayed, IsFullscreen(_kind.format) ? "Displayed" : "Expanded", this->OnAdOpening);
        Relay(Events().onClicked, "Clicked", this->OnAdClicked);
    }

protected:
    MaxSdk::Events& Events() const { return MaxSdk::Get().EventsOf(_kind.format); }
    void Breadcrumb(std::string_view text) const { Debug::LogBreadcrumb(Format("{0} Ad {1}", this->Name(), text)); }

    // `to` is captured by reference and `breadcrumb` as a bare pointer, so pass an event of this
    // client and a string literal; both have to last as long as the subscription.
    void Relay(Event<const AdInfo&>& from, const char* breadcrumb, const Event<>& to)
    {
        from.Add(this, [this, breadcrumb, &to] {
            Breadcrumb(breadcrumb);
            to.Invoke();
        });
    }

    // Held by reference, so the `Kind` must outlive the client, as the constants above do.
    const Kind& _kind;

private:
    void RequestAd() const
    {
        Breadcrumb(_kind.loadRequest);
        MaxSdk::Get().Load(_kind.format, this->AdUnitId());
    }

    // The answer can come after `Destroy`, and the `Ref` is then empty, so the answer is dropped
    // and no ad is requested.
    Device::AmazonAps::Answer RequestAdWith(const char* parameter)
    {
        return [self = Ref<Client>(this), parameter](const std::string& answer) {
            if (!self)
                return;
            // Has to come before the request, as the parameter is meant for the load that follows.
            MaxSdk::Get().SetLocalExtraParameter(self->AdUnitId(), parameter, answer);
            self->RequestAd();
        };
    }

    void OnLoaded(const AdInfo& info)
    {
        // A banner's breadcrumb names the network of the load before, and a full-screen ad's the
        // new one: after loads from A and then B, a banner logs A and an interstitial logs B.
        const std::string previous = std::exchange(_adapterName, info.networkName);
        Breadcrumb("Loaded " + (IsFullscreen(_kind.format) ? _adapterName : previous));
        this->OnAdLoaded.Invoke();
    }

    void OnLoadFailed(const AdInfo& info) const
    {
        Breadcrumb(_kind.loadFailed + info.adLoadFailureInfo);
        this->OnAdFailedToLoad.Invoke(info.adLoadFailureInfo);
    }

    void OnRevenuePaid(const AdInfo& info) const
    {
        Breadcrumb("Paid");
        // The fraction of a micro is cut off: a revenue of 0.0123456 dollars is 12345.6 micros and
        // is reported as 12345. Analytics below gets the uncut figure.
        InvokeOnMainThread(this->OnPaidEvent, TruncateToInt64(info.revenue * AdsConstants::DollarsToMicroDollars),
                           std::string("USD"));
        Analytics::SendAdImpression("AppLovin", info.networkName, info.adUnitIdentifier, info.adFormat, info.revenue,
                                    "USD");
        InvokeOnMainThread(this->OnAdImpressionRecorded);
    }

    std::string _adapterName;
    bool _requestPassed = false;
};

// Serves both the footer and the medium rectangle; `IsFooter` separates them where their size or
// breadcrumbs differ.
class BannerClient final : public Client<IBannerAdClient>
{
public:
    using Client::Client;

    void Subscribe() override
    {
        Client::Subscribe();
        // With the SDK's own refresh stopped, new banners come from calls to `LoadAd`, which also
        // gives each of them its bid.
        MaxSdk::Get().StopAutoRefresh(AdUnitId());
        MaxSdk::Get().CreateView(_kind.format, AdUnitId(), Position::BottomCenter);
        MaxSdk::Get().SetBannerBackgroundColor(AdUnitId(), BackgroundColor);
    }

    void Destroy() override
    {
        if (IsFooter())
            Breadcrumb("Destroy");
        // The base version only ends the handling of events, so the view has to be taken down
        // here.
        MaxSdk::Get().DestroyView(AdUnitId());
        Client::Destroy();
    }

    void Hide() override
    {
        Breadcrumb("Hide");
        MaxSdk::Get().Hide(AdUnitId());
    }

    void PutOnTop() override { MaxSdk::Get().UpdatePosition(AdUnitId(), Position::TopCenter); }
    void PutOnBottom() override { MaxSdk::Get().UpdatePosition(AdUnitId(), Position::BottomCenter); }

    // Takes pixels and gives the SDK density-independent units. The notch comes off before the
    // conversion, so its height has to be in the same pixels as `y`: a `y` of 300 with a notch of
    // 60, at 0.5 units per pixel, becomes 120.
    void SetPosition(int x, int y) override
    {
        const Vector2 belowNotch = {static_cast<float>(x),
                                    static_cast<float>(y) - DeviceNotchUtility::TopNotchHeight()};
        MaxSdk::Get().UpdatePosition(AdUnitId(), belowNotch * Native::ConvertPixelsToDp(1));
    }

    float GetHeightInPixels() const override
    {
        // The footer's height is adaptive and has to be asked of the SDK, while the medium
        // rectangle has a fixed size that is scaled by the density: 250 units at a density of 3
        // are 750 pixels.
        if (IsFooter())
            return Native::ConvertDpToPixels(MaxSdk::Get().GetAdaptiveBannerHeight());
        return MaxSdk::Get().GetScreenDensity() * Device::MrecSizeDp.y;
    }

    float GetWidthInPixels() const override
    {
        // A footer counts as wide as the screen.
        return IsFooter() ? Screen::Size().x : MaxSdk::Get().GetScreenDensity() * Device::MrecSizeDp.x;
    }

private:
    bool IsFooter() const { return _kind.format == AdFormat::Banner; }
};

class FullscreenClient final : public Client<IFullscreenAdClient>
{
public:
    using Client::Client;

    // Asks the SDK each time, so there is no flag of its own to keep in step with loads and shows.
    bool IsLoaded() const override { return MaxSdk::Get().IsReady(AdUnitId()); }

    void Subscribe() override
    {
        Client::Subscribe();
        Relay(Events().onHidden, "Hidden", OnAdClosed);
        Relay(Events().onReceivedReward, "Reward Received", OnUserEarnedReward);
        Events().onDisplayFailed.Add(this, &FullscreenClient::OnDisplayFailed);
    }

private:
    void OnDisplayFailed(const AdInfo& info) const
    {
        Breadcrumb(_kind.format == AdFormat::Rewarded ? "Failed to display " + info.adLoadFailureInfo
                                                      : "Display Failed");
        // A display that failed counts as a close; otherwise a listener that waits for the ad to
        // end would go on waiting.
        OnAdClosed.Invoke();
    }
};

template <class T>
std::shared_ptr<T> Create(const Kind& kind, const std::string& adUnitId, const std::string& amazonId)
{
    auto client = std::make_shared<T>(kind, adUnitId, amazonId);
    // `Subscribe` is virtual and has to wait for the finished object: called from the base
    // constructor, it would not reach the derived version, and no shared pointer would own the
    // client yet.
    client->Subscribe();
    return client;
}

}

std::shared_ptr<IBannerAdClient> CreateFooterClient(const std::string& adUnitId, const std::string& amazonId)
{
    return Create<BannerClient>(Footer, adUnitId, amazonId);
}

std::shared_ptr<IBannerAdClient> CreateMrecClient(const std::string& adUnitId, const std::string& amazonId)
{
    return Create<BannerClient>(Mrec, adUnitId, amazonId);
}

std::shared_ptr<IFullscreenAdClient> CreateInterstitialClient(const std::string& adUnitId, const std::string& amazonId)
{
    return Create<FullscreenClient>(Interstitial, adUnitId, amazonId);
}

std::shared_ptr<IFullscreenAdClient> CreateRewardedClient(const std::string& adUnitId, const std::string& amazonId)
{
    // The same class as for interstitials; the `Kind` makes it bid as a video and listen to the
    // events of the rewarded format.
    return Create<FullscreenClient>(Rewarded, adUnitId, amazonId);
}

}
