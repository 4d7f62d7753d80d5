#pragma once

#include "ads/config/ads_config.h"
#include "ads/mediation/ads_factory.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// One family of ad SDKs. This base holds the four units and the test-mode switch; a subclass starts its SDK and
/// supplies the clients. The ads module owns it, and calls `Setup`, `InitializeAsync` and then `RecreateAdUnitsAsync`.
class AMediation
{
public:
    struct SetupData
    {
        AdsFactory adsFactory;
        const AdsConfig& config;
        UnitServices unitServices;
        std::function<void()> onFullscreenAdsClosed;
        std::function<AdsPermissions()> permissionResolver;
    };

    virtual ~AMediation() = default;

    /// Null until the first creation. After it, a kind that is not allowed has its empty unit.
    const std::shared_ptr<IBannerUnit>& FooterBanner() const { return _footerBanner; }
    const std::shared_ptr<IMrecUnit>& MediumRect() const { return _mediumRect; }
    const std::shared_ptr<IFullscreenUnit>& Interstitial() const { return _interstitial; }
    const std::shared_ptr<IFullscreenUnit>& RewardedVideo() const { return _rewardedVideo; }

    virtual bool IsInitialized() const = 0;
    virtual std::string VersionString() const = 0;
    virtual std::string ExtraVersionString() const = 0;
    /// The times for which the remote configuration has no others.
    virtual AdTimes TimerData() const = 0;

    /// The switch is stored. `UpdateTestDeviceStatus` tells the SDK.
    bool IsTestModeEnabled() const;
    void SetIsTestModeEnabled(bool enabled);

    virtual void Setup(SetupData data);
    virtual Task<> InitializeAsync() = 0;
    /// Brings the units in line with the permissions of this moment, and gives those. Calls must not overlap.
    Task<AdsPermissions> RecreateAdUnitsAsync();
    /// Destroys all four units.
    void Cleanup();

    virtual void UpdateTestDeviceStatus() = 0;
    virtual void OpenAdDebugger() = 0;
    virtual void UpdateConsent() = 0;

protected:
    virtual std::string_view TestModePrefsKey() const = 0;
    virtual AdsFactory::FactoryClientData ClientData() const = 0;
    /// Lets a frame pass after each new unit but the last.
    virtual Task<> CreateAdUnitsAsync(AdsPermissions permissions);

    const AdsConfig& Config() const { return _setup.value().config; }

private:
    void DestroyForbiddenUnits(AdsPermissions permissions);

    std::optional<SetupData> _setup;
    std::shared_ptr<IBannerUnit> _footerBanner;
    std::shared_ptr<IMrecUnit> _mediumRect;
    std::shared_ptr<IFullscreenUnit> _interstitial;
    std::shared_ptr<IFullscreenUnit> _rewardedVideo;
};

}
