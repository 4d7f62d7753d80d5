/*
 * Passes events, user properties and settings to the Firebase SDK. LogEvent calls it at once,
 * while the asynchronous methods go through WhenReady, which waits for the core that Initialize
 * stored. Until Initialize has run, IsReady is false and those calls keep waiting.
 */
#include "analytics/firebase/firebase_analytics.h"

#include "analytics/api/analytics.h"
#include "app_core/backend/firebase_core.h"
#include "device/system_info.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_utilities.h"

namespace Tumbletile
{
namespace
{

Device::FirebaseAnalyticsSdk& Sdk()
{
    return Device::FirebaseAnalyticsSdk::Get();
}

}

void FirebaseAnalytics::IdentifyUser(const std::string& userId)
{
    Sdk().SetUserProperty(Device::FirebaseAnalyticsSdk::UserPropertySignUpMethod, "Google");
    Sdk().SetUserId(userId);
    Sdk().SetSessionTimeoutDuration(TimeSpan::FromMinutes(AnalyticsSystem::Config::SessionTimeoutMinutes));
}

Task<> FirebaseAnalytics::Initialize(IFirebaseCore& firebaseCore)
{
    _firebaseCore = &firebaseCore;
    auto& consent = ConsentManager::Instance();
    Sdk().SetAnalyticsCollectionEnabled(consent.AreTermsAccepted() || ConsentUtilities::IsAmericanUser());
    // The handler is added only while the terms are still open; for an American player it later
    // switches on what is already on.
    if (!consent.AreTermsAccepted())
        consent.OnTermsAccepted.Add([] { Sdk().SetAnalyticsCollectionEnabled(true); });
    // The device's identifier serves as the user until another one is set.
    IdentifyUser(Device::SystemInfo::DeviceUniqueIdentifier());
    // Already complete: the caller does not wait for the core to become ready.
    return CompletedTask();
}

bool FirebaseAnalytics::IsReady() const
{
    return _firebaseCore && _firebaseCore->IsReady();
}

void FirebaseAnalytics::LogEvent(const std::string& eventName, const Device::EventParameters& parameters)
{
    Debug::LogFormat("[Firebase Analytics] Sending event {0} with {1} parameters.", eventName, parameters.size());
    Analytics::SendDirectly([&] {
        Sdk().LogEvent(eventName, parameters);
        // Comes after the SDK call, so an event whose call throws is not counted.
        ++_eventsSentCount;
    });
}

Task<> FirebaseAnalytics::LogEventAsync(std::string eventName, Device::EventParameters parameters)
{
    // Name and parameters are captured by value, because the call may run long after this method
    // has returned. Going through LogEvent keeps the count right.
    return WhenReady([=, this] { LogEvent(eventName, parameters); });
}

Task<> FirebaseAnalytics::SetAnalyticsCollectionEnabledAsync(bool enabled)
{
    return WhenReady([=] { Sdk().SetAnalyticsCollectionEnabled(enabled); });
}

Task<> FirebaseAnalytics::SetUserPropertyAsync(std::string name, std::string property)
{
    return WhenReady([=] { Sdk().SetUserProperty(name, property); });
}

Task<> FirebaseAnalytics::SetUserIdAsync(std::string userId)
{
    return WhenReady([=] { Sdk().SetUserId(userId); });
}

Task<> FirebaseAnalytics::SetSessionTimeoutDurationAsync(TimeSpan timeSpan)
{
    return WhenReady([=] { Sdk().SetSessionTimeoutDuration(timeSpan); });
}

Task<> FirebaseAnalytics::WhenReady(std::function<void()> call) const
{
    // The coroutine uses `this` after the wait, so the object must outlive it. `call` is taken by
    // value, which keeps it alive in the coroutine's frame.
    co_await WaitUntil([this] { return IsReady(); });
    Analytics::SendDirectly(call);
}

}
