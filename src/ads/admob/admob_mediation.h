#pragma once

#include "ads/mediation/mediation.h"

namespace Tumbletile
{

/// Serves ads through the native mediation plug-in.
class AdmobMediation final : public AMediation
{
public:
    bool IsInitialized() const override { return _isInitialized; }
    std::string VersionString() const override;
    std::string ExtraVersionString() const override;
    AdTimes TimerData() const override { return {.footerRefresh = 15}; }

    /// Waits, without limit, until the plug-in is ready.
    Task<> InitializeAsync() override;
    void UpdateTestDeviceStatus() override;
    void OpenAdDebugger() override;
    void UpdateConsent() override;

private:
    std::string_view TestModePrefsKey() const override { return "AdmobTestMode"; }
    AdsFactory::FactoryClientData ClientData() const override;

    bool _isInitialized = false;
};

}
