#include "ads/max/max_mediation.h"

#include "ads/max/max_clients.h"
#include "ads/mediation/empty_clients.h"
#include "debug/test_device/test_device.h"
#include "device/ads/amazon_aps.h"
#include "device/ads/max_sdk.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_manager.h"

namespace Tumbletile
{

using Device::AmazonAps;
using Device::MaxSdk;

bool MaxMediation::IsInitialized() const
{
    return MaxSdk::Get().IsInitialized();
}

std::string MaxMediation::VersionString() const
{
    return "Applovin Max v" + MaxSdk::Get().Version();
}

AdsFactory::FactoryClientData MaxMediation::ClientData() const
{
    return {
        .footerClientFunc = MaxClients::CreateFooterClient,
        .mrecClientFunc = MaxClients::CreateMrecClient,
        .interstitialClientFunc = MaxClients::CreateInterstitialClient,
        .fastInterstitialClientFunc = EmptyFullscreenClient::CreateFastInterstitial,
        .rewardedClientFunc = MaxClients::CreateRewardedClient,
        .fastRewardedClientFunc = EmptyFullscreenClient::CreateFastRewarded,
    };
}

void MaxMediation::Setup(SetupData data)
{
    AMediation::Setup(std::move(data));
    MaxSdk::Get().SetSdkKey(Config().sdkKey);
    MaxSdk::Get().SetCreativeDebuggerEnabled(TestDevice::Instance().IsEnabled());
}

Task<> MaxMediation::InitializeAsync()
{
    if (HasAmazon())
        InitializeAmazon();
    UpdateConsent();
    MaxSdk::Get().SetVerboseLogging(TestDevice::Instance().IsEnabled());
    MaxSdk::Get().InitializeSdk();
    return CompletedTask();
}

void MaxMediation::InitializeAmazon() const
{
    AmazonAps::Get().Initialize(Config().amazon.appId);
    AmazonAps::Get().EnableLogging(TestDevice::Instance().IsEnabled());
    AmazonAps::Get().SetAdNetworkInfo("MAX");
}

Task<> MaxMediation::CreateAdUnitsAsync(AdsPermissions permissions)
{
    co_await AMediation::CreateAdUnitsAsync(permissions);
    if (!Config().unitIds.footer.empty() && Config().timers.footerRefresh <= 0)
        MaxSdk::Get().StartAutoRefresh(Config().unitIds.footer);
}

void MaxMediation::UpdateConsent()
{
    const bool isConsentGiven = ConsentManager::Instance().Ads().IsConsentGiven();
    MaxSdk::Get().SetHasUserConsent(isConsentGiven);
    MaxSdk::Get().SetIsAgeRestrictedUser(false);
    MaxSdk::Get().SetDoNotSell(!isConsentGiven);
}

void MaxMediation::UpdateTestDeviceStatus()
{
    Debug::Log(Format("Update Max test mode status: {0}", IsTestModeEnabled()));
    if (HasAmazon())
        AmazonAps::Get().EnableTesting(IsTestModeEnabled());
}

void MaxMediation::OpenAdDebugger()
{
    MaxSdk::Get().ShowMediationDebugger();
}

}
