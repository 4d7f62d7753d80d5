#pragma once

#include "device/analytics/apps_flyer_sdk.h"
#include "engine/scene/component.h"

namespace Tumbletile
{

struct AppsFlyerConversionData;

/// Starts the attribution SDK once the terms are accepted, and receives its answers. One instance outlives the scenes.
class AppsFlyerManager : public Component, public Device::AppsFlyerSdk::Receiver
{
public:
    /// Start-up hook after the first scene: makes the instance and initialises the SDK.
    static void Init();
    static Ref<AppsFlyerManager> Instance();

    void OnCreate() override;
    void InitializeSdk(const std::string& trackerId, const std::string& appleId);

    void OnConversionDataSuccess(const std::string& json) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;
    void OnInviteLinkGenerated(const std::string& link) override;
    void OnInviteLinkGeneratedFailure(const std::string& error) override;
    void OnOpenStoreLinkGenerated(const std::string& link) override;

private:
    void SendEvent(const AppsFlyerConversionData& conversionData);
};

}
