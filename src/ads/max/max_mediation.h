#pragma once

#include "ads/mediation/mediation.h"

namespace Tumbletile
{

/// Serves ads through the second mediation's SDK, with header bids when the app has an id for them. It has no fast ads.
class MaxMediation final : public AMediation
{
public:
    bool IsInitialized() const override;
    std::string VersionString() const override;
    std::string ExtraVersionString() const override { return "Amazon APS v1.9.1"; }
    /// The SDK refreshes the footer itself.
    AdTimes TimerData() const override { return {.footerRefresh = 0}; }

    void Setup(SetupData data) override;
    /// Does not wait for the SDK.
    Task<> InitializeAsync() override;
    void UpdateTestDeviceStatus() override;
    void OpenAdDebugger() override;
    void UpdateConsent() override;

private:
    std::string_view TestModePrefsKey() const override { return "MaxTestMode"; }
    AdsFactory::FactoryClientData ClientData() const override;
    Task<> CreateAdUnitsAsync(AdsPermissions permissions) override;

    bool HasAmazon() const { return !Config().amazon.appId.empty(); }
    void InitializeAmazon() const;
};

}
