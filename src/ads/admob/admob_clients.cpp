/*
 * Wraps the plug-in's ads as the banner and full-screen clients that the rest of the game uses.
 * Requests go down through `_native`, and events come back through `Relay`, which logs a
 * breadcrumb and raises the client's own event on the main thread. The four factories at the end
 * differ in the name, the kind of ad and the client class. Each goes through `Create`, because a
 * client hears nothing from its ad until `Subscribe` has run.
 */
#include "ads/admob/admob_clients.h"

#include "ads/admob/admob_native_ad.h"
#include "foundation/logging/debug.h"
#include "foundation/threading/action_extensions.h"

namespace Tumbletile::AdmobClients
{

namespace
{

using NativeAd = Device::AdmobPlugin::Ad;

// What both client types share. `Interface` is the banner or full-screen interface that the client
// implements, and it holds the name and the ids.
template <class Interface>
class Client : public Interface
{
public:
    Client(std::string name, const AdmobNativeAd::Kind& kind, const std::string& adUnitId, const std::string& amazonId)
        : Interface(std::move(name), adUnitId, amazonId), _native(AdmobNativeAd::Create(kind, adUnitId))
    {
    }

    std::string GetMediationAdapterClassName() const override
    {
        return _native->Call(&NativeAd::GetMediationAdapterClassName);
    }

    void LoadAd() override
    {
        Breadcrumb("Load request");
        _native->Call(&NativeAd::Load);
    }

    void Destroy() override
    {
        Breadcrumb("Destroy");
        // The client's listeners are dropped first, so they hear nothing that the native ad raises
        // while it is being destroyed.
        this->ClearEvents();
        _native->Destroy();
    }

    /// The second step of the construction, once the client is shared.
    virtual void Subscribe()
    {
        // `Relay` takes `weak_from_this()`, which is still empty inside the constructor: relays
        // added there could never lock it and would drop every event. A virtual call from the
        // constructor would also miss the override in `FullscreenClient`.
        Relay(&AdClientCallbacks::OnAdLoaded, [this] { return "Loaded " + GetMediationAdapterClassName(); });
        Relay(&AdClientCallbacks::OnAdFailedToLoad,
              [](const std::string& reason) { return "FailedToLoad: " + reason; });
        Relay(&AdClientCallbacks::OnPaidEvent, [](std::int64_t, const std::string&) { return "Paid"; });
        Relay(&AdClientCallbacks::OnAdOpening, [] { return "Opening"; });
        Relay(&AdClientCallbacks::OnAdClicked, [] { return "Clicked"; });
        Relay(&AdClientCallbacks::OnAdImpressionRecorded, [] { return "ImpressionRecorded"; });
    }

protected:
    // For the name `FooterClient` and the text `Hide` this logs "FooterClient Ad Hide".
    void Breadcrumb(std::string_view text) const { Debug::LogBreadcrumb(Format("{0} Ad {1}", this->Name(), text)); }

    /// Passes one of the native ad's events on as this client's own. `describe` gives its breadcrumb.
    template <class Describe, class... Args>
    void Relay(Event<Args...> AdClientCallbacks::* event, Describe describe)
    {
        // This runs on the plug-in's thread, while the main thread may be letting go of the client.
        ((*_native).*event).Add([this, weakSelf = this->weak_from_this(), event, describe](Args... args) {
            // The lock keeps the client alive while its members are used below, and an event that
            // comes after the client has gone is ignored. A strong pointer in the handler would
            // form a cycle, as the client owns the ad and the ad's event would own the client.
            if (const auto self = weakSelf.lock())
            {
                Breadcrumb(describe(args...));
                // The same member pointer picks the event on the native ad and on this client, so
                // the two cannot be mismatched.
                InvokeOnMainThread(this->*event, args...);
            }
        });
    }

    std::shared_ptr<AdmobNativeAd> _native;
};

// Showing and hiding leave breadcrumbs, while moving and measuring the banner do not.
class BannerClient final : public Client<IBannerAdClient>
{
public:
    using Client::Client;

    void Show() override
    {
        Breadcrumb("Show " + GetMediationAdapterClassName());
        _native->Call(&NativeAd::Show);
    }

    void Hide() override
    {
        Breadcrumb("Hide");
        _native->Call(&NativeAd::Hide);
    }

    void PutOnTop() override { _native->Call(&NativeAd::SetPositionTop); }
    void PutOnBottom() override { _native->Call(&NativeAd::SetPositionBottom); }
    void SetPosition(int x, int y) override { _native->Call(&NativeAd::SetPosition, x, y); }
    float GetHeightInPixels() const override { return _native->Call(&NativeAd::GetHeightInPixels); }
    float GetWidthInPixels() const override { return _native->Call(&NativeAd::GetWidthInPixels); }
};

// Adds the closing and reward events, which banners do not relay. Interstitial and rewarded ads
// both use this class, so both relay the reward event.
class FullscreenClient final : public Client<IFullscreenAdClient>
{
public:
    using Client::Client;

    bool IsLoaded() const override { return _native->Call(&NativeAd::IsLoaded); }

    void Show() override
    {
        Breadcrumb("Show " + GetMediationAdapterClassName());
        _native->ShowFullscreen();
    }

    void Subscribe() override
    {
        // The override replaces the base's version, so without this call the common events, such
        // as loading and failing to load, would not be relayed.
        Client::Subscribe();
        Relay(&AdClientCallbacks::OnAdClosed, [] { return "Closed"; });
        Relay(&AdClientCallbacks::OnUserEarnedReward, [] { return "EarnedReward"; });
    }
};

// Builds a client in the two steps that it needs: shared ownership first, then the subscription.
// Callers get it already connected to its ad, before any load request, so no event of the first
// load is missed.
template <class T>
std::shared_ptr<T> Create(const char* name, const AdmobNativeAd::Kind& kind, const std::string& adUnitId,
                          const std::string& amazonId)
{
    auto client = std::make_shared<T>(name, kind, adUnitId, amazonId);
    client->Subscribe();
    return client;
}

}

std::shared_ptr<IBannerAdClient> CreateFooterClient(const std::string& adUnitId, const std::string& amazonId)
{
    return Create<BannerClient>("FooterClient", AdmobNativeAd::Footer, adUnitId, amazonId);
}

std::shared_ptr<IBannerAdClient> CreateMrecClient(const std::string& adUnitId, const std::string& amazonId)
{
    return Create<BannerClient>("MrecClient", AdmobNativeAd::Mrec, adUnitId, amazonId);
}

std::shared_ptr<IFullscreenAdClient> CreateInterstitialClient(const std::string& adUnitId, const std::string& amazonId)
{
    return Create<FullscreenClient>("InterstitialClient", AdmobNativeAd::Interstitial, adUnitId, amazonId);
}

std::shared_ptr<IFullscreenAdClient> CreateRewardedClient(const std::string& adUnitId, const std::string& amazonId)
{
    return Create<FullscreenClient>("RewardedClient", AdmobNativeAd::Rewarded, adUnitId, amazonId);
}

}
