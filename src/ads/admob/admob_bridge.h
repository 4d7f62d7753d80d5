#pragma once

#include "device/ads/admob_plugin.h"

#include <atomic>
#include <functional>

namespace Tumbletile
{

/// The game's one connection to the native mediation plug-in as a whole. Call it from the main thread.
class AdmobBridge final : public Device::AdmobPlugin::IMLMediationCallbacks,
                          public std::enable_shared_from_this<AdmobBridge>
{
public:
    static AdmobBridge& Instance();

    /// False from each `Initialize` until the plug-in reports that it is ready.
    bool IsInitialized() const { return _isInitialized; }
    std::string Version() const;
    std::string ImplementationVersion() const;
    float DeviceDensity() const;
    /// The first answer that is not empty is kept.
    const std::string& AdaptersStatus();

    void Initialize(bool isInOptInCountry, bool isConsentGiven);
    void InitializeAmazonAps(const Device::AdmobPlugin::AmazonSettings& settings) const;
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) const;
    void EnableTestMode(bool enabled) const;
    /// The callback runs on the main thread.
    void OpenAdInspector(std::function<void(const std::string& error)> onAdInspectorFailedToOpen);

private:
    void OnMediationInitialized() override { _isInitialized = true; }
    void onAdInspectorFailedToOpen(const std::string& error) override;

    std::atomic<bool> _isInitialized = false;
    std::string _adaptersStatus;
    std::function<void(const std::string&)> _onAdInspectorFailedToOpen;
};

}
