#pragma once

#include "device/ads/ad_format.h"
#include "device/service.h"
#include "engine/math/color.h"
#include "runtime/event.h"

#include <string>

namespace Tumbletile::Device
{

/// The second mediation's SDK. It keeps one ad for each unit id, and raises its events on the main thread.
class MaxSdk : public Service<MaxSdk>
{
public:
    struct AdInfo
    {
        std::string adUnitIdentifier;
        std::string adFormat;
        std::string networkName;
        /// In US dollars.
        double revenue;
        /// Only with a failure.
        std::string adLoadFailureInfo;
    };

    /// The events of all units of one format.
    struct Events
    {
        Event<const AdInfo&> onLoaded;
        Event<const AdInfo&> onLoadFailed;
        /// A full-screen ad has been displayed, or a banner expanded.
        Event<const AdInfo&> onDisplayed;
        Event<const AdInfo&> onDisplayFailed;
        Event<const AdInfo&> onClicked;
        Event<const AdInfo&> onRevenuePaid;
        Event<const AdInfo&> onHidden;
        Event<const AdInfo&> onReceivedReward;
    };

    static std::unique_ptr<MaxSdk> MakeLocal();

    virtual std::string Version() const = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual Events& EventsOf(AdFormat format) = 0;
    virtual void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    // For the two banner formats. A unit without a view is left alone.
    virtual void CreateView(AdFormat format, const std::string& adUnitId, BannerPlacement::Kind position) = 0;
    virtual void DestroyView(const std::string& adUnitId) = 0;
    virtual void Hide(const std::string& adUnitId) = 0;
    virtual void UpdatePosition(const std::string& adUnitId, BannerPlacement::Kind position) = 0;
    /// The top left corner, in dp from the top left of the safe area.
    virtual void UpdatePosition(const std::string& adUnitId, Vector2 dp) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void StartAutoRefresh(const std::string& adUnitId) = 0;
    virtual void StopAutoRefresh(const std::string& adUnitId) = 0;

    /// In dp, for a banner as wide as the screen.
    virtual float GetAdaptiveBannerHeight() const = 0;
    virtual float GetScreenDensity() const = 0;
};

}
