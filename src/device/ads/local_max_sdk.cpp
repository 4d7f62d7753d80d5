/*
 * Serves the SDK's interface from local ads, one for each ad unit id. `Load`, `Show` and
 * `CreateView` make the ad on first use, while hiding, moving or destroying an unknown unit only
 * leaves a journal entry. Notices from an ad become infos, raised later through the event set of
 * its format, so units of one format share their listeners. Initialization raises no event and
 * only sets a flag for the caller to poll.
 */
#include "device/ads/ad_inspector.h"
#include "device/ads/ads_journal.h"
#include "device/ads/local_ad.h"
#include "device/ads/max_sdk.h"
#include "device/later.h"
#include "engine/render/screen.h"
#include "runtime/format.h"

#include <array>
#include <map>

namespace Tumbletile::Device
{

namespace
{

constexpr std::string_view ServiceName = "max";
// In the order of the format's numeric values, which index both this array and the event sets.
constexpr std::array<const char*, 4> FormatLabels = {"BANNER", "MREC", "INTER", "REWARDED"};

/// Null for an impression, which this SDK reports only through its revenue.
const Event<const MaxSdk::AdInfo&>* EventFor(AdNotice::Kind kind, const MaxSdk::Events& events)
{
    using enum AdNotice::Kind;
    switch (kind)
    {
    case Loaded:
        return &events.onLoaded;
    case FailedToLoad:
        return &events.onLoadFailed;
    case Opened:
        return &events.onDisplayed;
    case DisplayFailed:
        return &events.onDisplayFailed;
    case Closed:
        return &events.onHidden;
    case Clicked:
        return &events.onClicked;
    case Paid:
        return &events.onRevenuePaid;
    case Rewarded:
        return &events.onReceivedReward;
    case Impression:
        break;
    }
    return nullptr;
}

class LocalMaxSdk final : public MaxSdk
{
public:
    std::string Version() const override { return "1.0.0"; }
    // The key stays out of the journal.
    void SetSdkKey(const std::string&) override { JournalAdsCall(ServiceName, "SetSdkKey"); }
    void SetCreativeDebuggerEnabled(bool enabled) override { Record("SetCreativeDebuggerEnabled", enabled); }
    void SetVerboseLogging(bool enabled) override { Record("SetVerboseLogging", enabled); }
    void SetHasUserConsent(bool hasConsent) override { Record("SetHasUserConsent", hasConsent); }
    void SetIsAgeRestrictedUser(bool isRestricted) override { Record("SetIsAgeRestrictedUser", isRestricted); }
    void SetDoNotSell(bool doNotSell) override { Record("SetDoNotSell", doNotSell); }
    bool IsInitialized() const override { return _isInitialized; }

    void InitializeSdk() override
    {
        JournalAdsCall(ServiceName, "InitializeSdk");
        LocalAd::WhenSourceIsReady([this] { _isInitialized = true; });
    }

    void ShowMediationDebugger() override
    {
        std::string report = _isInitialized ? "Initialized" : "Not initialized";
        // Listed in the order of the unit ids, since the map is sorted. A unit whose full-screen
        // ad has been used up counts as "no ad".
        for (const auto& [adUnitId, ad] : _ads)
            report += Format("\n{0}: {1}", adUnitId, ad->IsLoaded() ? ad->Network() : "no ad");
        ShowAdInspector("Mediation debugger", report);
    }

    Events& EventsOf(AdFormat format) override { return _events.at(static_cast<std::size_t>(format)); }

    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override
    {
        JournalAdsCall(ServiceName, "SetLocalExtraParameter", {adUnitId, key, value});
    }

    void Load(AdFormat format, const std::string& adUnitId) override { Open("Load", format, adUnitId).Load(); }
    void Show(AdFormat format, const std::string& adUnitId) override { Open("Show", format, adUnitId).Show(); }

    bool IsReady(const std::string& adUnitId) const override
    {
        // A plain query: it leaves no journal entry and makes no ad for an unknown unit.
        const auto entry = _ads.find(adUnitId);
        return entry != _ads.end() && entry->second->IsLoaded();
    }

    void CreateView(AdFormat format, const std::string& adUnitId, BannerPlacement::Kind position) override
    {
        // Only makes and places the ad. The banner appears after both a finished load and `Show`.
        Open("CreateView", format, adUnitId).SetPlacement({position});
    }

    void DestroyView(const std::string& adUnitId) override
    {
        // Destroyed first, which takes its view from the screen; erasing the entry then lets the
        // next `Load` start with a new ad.
        if (LocalAd* ad = Find("DestroyView", adUnitId))
            ad->Destroy();
        _ads.erase(adUnitId);
    }

    void Hide(const std::string& adUnitId) override
    {
        if (LocalAd* ad = Find("Hide", adUnitId))
            ad->Hide();
    }

    void UpdatePosition(const std::string& adUnitId, BannerPlacement::Kind position) override
    {
        Place(adUnitId, {position});
    }

    void UpdatePosition(const std::string& adUnitId, Vector2 dp) override
    {
        // The dp count down from the top left of the safe area, whose own y is measured from the
        // bottom. On a 2400-pixel screen with a safe area from 60 to 2260, the origin lies 140
        // pixels down; 10 dp at 3 pixels each then give 170.
        const Rect safe = Screen::SafeArea();
        const Vector2 origin = {safe.x, Screen::Size().y - safe.y - safe.height};
        Place(adUnitId, {BannerPlacement::Kind::AtPoint, origin + dp * PixelsPerDp()});
    }

    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override
    {
        JournalAdsCall(ServiceName, "SetBannerBackgroundColor", {adUnitId, color.ToHex()});
    }

    void StartAutoRefresh(const std::string& adUnitId) override
    {
        // Sets the flag and loads nothing itself; the ad reads it when the interval after an
        // impression is over.
        if (LocalAd* ad = Find("StartAutoRefresh", adUnitId))
            ad->SetAutoRefresh(true);
    }

    void StopAutoRefresh(const std::string& adUnitId) override
    {
        if (LocalAd* ad = Find("StopAutoRefresh", adUnitId))
            ad->SetAutoRefresh(false);
    }

    float GetAdaptiveBannerHeight() const override { return BannerHeightDp(); }
    float GetScreenDensity() const override { return PixelsPerDp(); }

private:
    static void Record(std::string_view call, Json argument)
    {
        JournalAdsCall(ServiceName, call, {std::move(argument)});
    }

    /// Records the call, and gives the unit's ad if it has one.
    LocalAd* Find(std::string_view call, const std::string& adUnitId) const
    {
        // Recorded before the lookup, so calls for unknown units are in the journal too.
        Record(call, adUnitId);
        const auto entry = _ads.find(adUnitId);
        return entry == _ads.end() ? nullptr : entry->second.get();
    }

    /// The same, but makes the ad when there is none.
    LocalAd& Open(std::string_view call, AdFormat format, const std::string& adUnitId)
    {
        if (LocalAd* ad = Find(call, adUnitId))
            return *ad;
        // The format of the first call stays with the unit: a later call with another format gets
        // the same ad and raises the same events. Format and id are captured as copies, since
        // notices come after this call has returned.
        auto listener = [this, format, adUnitId](const AdNotice& notice) { RaiseLater(format, adUnitId, notice); };
        return *(_ads[adUnitId] = std::make_shared<LocalAd>(format, adUnitId, listener));
    }

    void Place(const std::string& adUnitId, BannerPlacement placement) const
    {
        if (LocalAd* ad = Find("UpdatePosition", adUnitId))
            ad->SetPlacement(placement);
    }

    void RaiseLater(AdFormat format, const std::string& adUnitId, const AdNotice& notice)
    {
        // Filled in now, so a later load cannot change the network it names. The revenue goes from
        // micros to whole units, 15'000 to 0.015, and is set for every kind of notice, not only
        // for a paid one.
        const AdInfo info = {
            .adUnitIdentifier = adUnitId,
            .adFormat = FormatLabels.at(static_cast<std::size_t>(format)),
            .networkName = notice.network,
            .revenue = static_cast<double>(notice.micros) / 1e6,
            .adLoadFailureInfo = notice.error,
        };
        // The waiting job keeps the event's address and not a copy, so listeners added before it
        // runs are called too, and the event sets must stay where they are.
        if (const auto* event = EventFor(notice.kind, EventsOf(format)))
            Later([event, info] { event->Invoke(info); });
    }

    std::array<Events, 4> _events;
    std::map<std::string, std::shared_ptr<LocalAd>> _ads;
    bool _isInitialized = false;
};

}

std::unique_ptr<MaxSdk> MaxSdk::MakeLocal()
{
    return std::make_unique<LocalMaxSdk>();
}

}
