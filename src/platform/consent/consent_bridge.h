#pragma once

#include "device/consent/consent_plugin.h"
#include "foundation/singletons/singleton.h"

namespace Tumbletile
{

/// Brings the consent plug-in's answers to the main thread. Each of the three requests keeps one pair of callbacks,
/// which a later request replaces and the first answer uses up; either may be empty.
class ConsentBridge : public Singleton<ConsentBridge>
{
public:
    using OnSuccess = std::function<void()>;
    using OnFailure = std::function<void(const std::string& reason)>;

    void RequestConsentInfoUpdate(OnSuccess onSuccess, OnFailure onFailure);
    void ShowPrivacyOptionsForm(OnSuccess onSuccess, OnFailure onFailure);
    void LoadAndShowConsentFormIfRequired(OnSuccess onSuccess, OnFailure onFailure);

    bool IsFormShowing() const { return Plugin().IsFormShowing(); }
    bool ArePrivacyOptionsRequired() const { return Plugin().ArePrivacyOptionsRequired(); }
    bool CanRequestAds() const { return Plugin().CanRequestAds(); }
    void Reset() { Plugin().Reset(); }
    void SetTestDevice(bool isTestDevice) { Plugin().SetTestDevice(isTestDevice); }
    bool IsTestDeviceEnabled() const { return Plugin().IsTestDeviceEnabled(); }
    Device::ConsentStatus GetConsentStatus() const { return Plugin().GetConsentStatus(); }

private:
    struct Request
    {
        const char* logTag;
        OnSuccess onSuccess = {};
        OnFailure onFailure = {};

        Device::ConsentPlugin::Answer Begin(OnSuccess success, OnFailure failure);
        void Finish(const std::optional<std::string>& failure);
    };

    static Device::ConsentPlugin& Plugin() { return Device::ConsentPlugin::Get(); }

    Request _infoUpdate{"UmpConsent.InfoUpdate"};
    Request _showForm{"UmpConsent.ShowForm"};
    Request _loadAndShow{"UmpConsent.LoadAndShow"};
};

}
