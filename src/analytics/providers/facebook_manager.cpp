/*
 * Starts the Facebook SDK and passes events and purchases to it. `Initialize` leads, directly or
 * through the SDK's callback, to `_isReady` being set, and both logging coroutines wait for that
 * flag before they touch the SDK. Consent changes reach the SDK's advertiser switches through
 * handlers added at the end of a successful start.
 */
#include "analytics/providers/facebook_manager.h"

#include "analytics/api/analytics.h"
#include "debug/test_device/test_device.h"
#include "device/analytics/facebook_sdk.h"
#include "device/backend/crash_reporter.h"
#include "engine/host/application.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_manager.h"

namespace Tumbletile
{
namespace
{

using Device::FacebookSdk;

struct FacebookInitFailureException : Exception
{
    using Exception::Exception;
};

// Reads the current consent afresh, so the one function serves the start as well as both the given
// and the withdrawn event.
void UpdateConsentStatus()
{
    const bool isGiven = ConsentManager::Instance().Ads().IsConsentGiven();
    FacebookSdk::Get().SetAdvertiserTrackingEnabled(isGiven);
    FacebookSdk::Get().SetAdvertiserIdCollectionEnabled(isGiven);
}

/// The caller's own values win.
Device::EventParameters FillMandatoryParameters(Device::EventParameters parameters)
{
    // A caller that passes "source" keeps its own value and gets just "version" appended.
    const Device::EventParameters mandatory{{"version", Application::Version()}, {"source", "ml_facebook_manager"}};
    for (const auto& parameter : mandatory)
        if (std::ranges::count(parameters, parameter.name, &Device::EventParameter::name) == 0)
            parameters.push_back(parameter);
    return parameters;
}

}

IFacebookManager& FacebookManager::Instance()
{
    static FacebookManager instance;
    return instance;
}

void FacebookManager::Initialize()
{
    if (_isReady)
        return;
    auto& sdk = FacebookSdk::Get();
    // An SDK that is already running gets no second `Init`; it is activated and the start is
    // finished at once.
    if (sdk.IsInitialized())
    {
        sdk.ActivateApp();
        return FinishStart();
    }
    sdk.Init({.logging = TestDevice::Instance().IsEnabled(), .locale = "en_US"}, [this] { OnInitComplete(); });
}

// Name and parameters are taken by value because the coroutine may suspend, and a reference to the
// caller's temporaries could dangle by the time it resumes.
Task<> FacebookManager::LogAppEventAsync(std::string eventName, Device::EventParameters parameters,
                                         std::optional<float> valueToSum)
{
    co_await WhenReady();
    Analytics::SendDirectly(
        [&] { FacebookSdk::Get().LogAppEvent(eventName, valueToSum, FillMandatoryParameters(parameters)); });
}

Task<> FacebookManager::LogPurchaseAsync(Decimal amount, std::string currency, Device::EventParameters parameters)
{
    co_await WhenReady();
    Analytics::SendDirectly(
        [&] { FacebookSdk::Get().LogPurchase(amount, currency, FillMandatoryParameters(parameters)); });
}

void FacebookManager::OnInitComplete()
{
    if (!FacebookSdk::Get().IsInitialized())
    {
        Device::CrashReporter::Get().LogException(
            HandledException(FacebookInitFailureException("Facebook failed to initialize")));
        // Set on failure too, or the logging calls waiting in `WhenReady` would never go on.
        _isReady = true;
        return;
    }
    FacebookSdk::Get().SetAutoLogAppEventsEnabled(true);
    // Comes before `FinishStart`, which releases the waiting events, so the switches already match
    // the consent when those are logged.
    UpdateConsentStatus();
    FinishStart();
}

void FacebookManager::FinishStart()
{
    auto& adsConsent = ConsentManager::Instance().Ads();
    adsConsent.OnConsentWithdrawn.Add(UpdateConsentStatus);
    adsConsent.OnConsentGiven.Add(UpdateConsentStatus);
    _isReady = true;
    Device::CrashReporter::Get().Log("FB init SUCCESS");
}

Task<> FacebookManager::WhenReady() const
{
    return WaitUntil([this] { return _isReady; });
}

}
