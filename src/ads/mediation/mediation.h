#pragma once

#include "ads/config/ads_config.h"
#include "ads/mediation/ads_factory.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// One family of ad SDKs, as the ads module and the debug pages see it. The ads module owns the one in use, and calls
/// `Setup`, `InitializeAsync` and then `RecreateAdUnitsAsync`.
class IMediation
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

    virtual ~IMediation() = default;

    /// Null until the first creation. After it, a kind that is not allowed has its empty unit.
    virtual const std::shared_ptr<IBannerUnit>& FooterBanner() const = 0;
    virtual const std::shared_ptr<IMrecUnit>& MediumRect() const = 0;
    virtual const std::shared_ptr<IFullscreenUnit>& Interstitial() const = 0;
    virtual const std::shared_ptr<IFullscreenUnit>& RewardedVideo() const = 0;

    virtual bool IsInitialized() const = 0;
    virtual std::string VersionString() const = 0;
    virtual std::string ExtraVersionString() const = 0;
    /// The switch is stored. `UpdateTestDeviceStatus` tells the SDK.
    virtual bool IsTestModeEnabled() const = 0;
    virtual void SetIsTestModeEnabled(bool enabled) = 0;
    /// The times for which the remote configuration has no others.
    virtual AdTimes TimerData() const = 0;

    virtual void Setup(SetupData data) = 0;
    virtual Task<> InitializeAsync() = 0;
    /// Brings the units in line with the permissions of this moment, and gives those. Calls must not overlap.
    virtual Task<AdsPermissions> RecreateAdUnitsAsync() = 0;
    /// Destroys all four units.
    virtual void Cleanup() = 0;

    virtual void UpdateTestDeviceStatus() = 0;
    virtual void OpenAdDebugger() = 0;
    virtual void UpdateConsent() = 0;
};

/// What the mediations share: the four units, their creation through the factory and the test-mode switch. A subclass
/// starts its SDK and supplies the clients.
class AMediation : public IMediation
{
public:
    const std::shared_ptr<IBannerUnit>& FooterBanner() const final { return _footerBanner; }
    const std::shared_ptr<IMrecUnit>& MediumRect() const final { return _mediumRect; }
    const std::shared_ptr<IFullscreenUnit>& Interstitial() const final { return _interstitial; }
    const std::shared_ptr<IFullscreenUnit>& RewardedVideo() const final { return _rewardedVideo; }

    bool IsTestModeEnabled() const final;
    void SetIsTestModeEnabled(bool enabled) final;

    void Setup(SetupData data) override;
    Task<AdsPermissions> RecreateAdUnitsAsync() final;
    void Cleanup() final;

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
