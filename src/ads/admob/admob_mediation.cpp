/*
 * Connects the mediation interface to AdmobBridge, a shared instance that does the native work.
 * InitializeAsync hands over consent, starts Amazon APS and then the plug-in, and ends once the
 * bridge says it is ready. ClientData supplies the functions from which ad units get their
 * clients. Consent and test mode are read afresh at each call, so later changes are passed on by
 * calling those methods again.
 */
#include "ads/admob/admob_mediation.h"

#include "ads/admob/admob_bridge.h"
#include "ads/admob/admob_clients.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_utilities.h"
#include "platform/native/native.h"
#include "platform/native_popups/native_popups.h"

namespace Tumbletile
{

std::string AdmobMediation::VersionString() const
{
    return "Admob Implementation v" + AdmobBridge::Instance().ImplementationVersion();
}

std::string AdmobMediation::ExtraVersionString() const
{
    return "SDK Version v" + AdmobBridge::Instance().Version();
}

AdsFactory::FactoryClientData AdmobMediation::ClientData() const
{
    using namespace AdmobClients;
    // The two fast entries take only an ad unit id, so lambdas fill in the second argument of the
    // same creation functions that the ordinary fullscreen ads use.
    return {
        .footerClientFunc = CreateFooterClient,
        .mrecClientFunc = CreateMrecClient,
        .interstitialClientFunc = CreateInterstitialClient,
        .fastInterstitialClientFunc =
            [](const std::string& adUnitId) { return CreateInterstitialClient(adUnitId, ""); },
        .rewardedClientFunc = CreateRewardedClient,
        .fastRewardedClientFunc = [](const std::string& adUnitId) { return CreateRewardedClient(adUnitId, ""); },
    };
}

Task<> AdmobMediation::InitializeAsync()
{
    // Consent and the Amazon settings go to the bridge before Initialize, so that they are in
    // place when the plug-in starts.
    UpdateConsent();
    const AdsConfig::AmazonConfig& amazon = Config().amazon;
    AdmobBridge::Instance().InitializeAmazonAps({
        .appId = amazon.appId,
        .bannerSlot = amazon.unitIds.footer,
        .interstitialSlot = amazon.unitIds.interstitial,
        .isPhone = Native::IsPhone(),
        .contentUrl = amazon.contentUrl,
        .isTestMode = amazon.isTestModeEnabled,
    });
    AdmobBridge::Instance().Initialize(ConsentUtilities::IsOptInUser(),
                                       ConsentManager::Instance().Ads().IsConsentGiven());
    // Readiness is read from the bridge, not from a result of Initialize. Ads::SetupMediationAsync
    // awaits this task, so no ad unit is made before the bridge is ready.
    co_await WaitUntil([] { return AdmobBridge::Instance().IsInitialized(); });
    _isInitialized = true;
}

void AdmobMediation::UpdateConsent()
{
    // The consent form of a European player has told the plug-in already.
    const ConsentManager& consent = ConsentManager::Instance();
    if (!consent.IsOptInUser())
        AdmobBridge::Instance().UpdateConsentStatus(ConsentUtilities::IsOptInUser(), consent.Ads().IsConsentGiven());
}

void AdmobMediation::UpdateTestDeviceStatus()
{
    Debug::Log(Format("Update Admob test mode status: {0}", IsTestModeEnabled()));
    // The current value is sent whether on or off, so a call after switching test mode off passes
    // that on as well.
    AdmobBridge::Instance().EnableTestMode(IsTestModeEnabled());
}

void AdmobMediation::OpenAdDebugger()
{
    AdmobBridge::Instance().OpenAdInspector(
        [](const std::string& error) { NativePopups::Notify("Ad Inspector failed to show.\n\n" + error); });
}

}
