#include "app_core/backend/firebase_crashlytics.h"

#include "app_core/backend/firebase_core.h"
#include "device/backend/crash_reporter.h"
#include "device/system_info.h"
#include "engine/scene/waits.h"
#include "platform/consent/consent_manager.h"
#include "runtime/main_thread.h"

namespace Tumbletile
{

using Device::CrashReporter;

namespace
{

void FollowConsent(IWithdrawableConsentProvider& consent)
{
    const auto update = [&consent] { CrashReporter::Get().SetCollectionEnabled(consent.IsConsentGiven()); };
    update();
    consent.OnConsentGiven.Add(update);
    consent.OnConsentWithdrawn.Add(update);
}

}

bool FirebaseCrashlytics::IsReady() const
{
    const IFirebaseCore* core = _firebaseCore;
    return core && core->IsReady();
}

Task<> FirebaseCrashlytics::InitializeAsync(const IFirebaseCore& firebaseCore)
{
    _firebaseCore = &firebaseCore;
    FollowConsent(ConsentManager::Instance().Ads());
    CrashReporter::Get().SetUserId(Device::SystemInfo::DeviceUniqueIdentifier());
    return CompletedTask();
}

Task<> FirebaseCrashlytics::LogAsync(std::string message) const
{
    return WhenReady([message = std::move(message)] { CrashReporter::Get().Log(message); });
}

Task<> FirebaseCrashlytics::LogExceptionAsync(std::exception_ptr exception) const
{
    return WhenReady([exception = std::move(exception)] {
        try
        {
            if (exception)
                std::rethrow_exception(exception);
        }
        catch (const std::exception& error)
        {
            CrashReporter::Get().LogException(error);
        }
    });
}

Task<> FirebaseCrashlytics::SetUserIdAsync(std::string identifier) const
{
    return WhenReady([identifier = std::move(identifier)] { CrashReporter::Get().SetUserId(identifier); });
}

Task<> FirebaseCrashlytics::SetCustomKeyAsync(std::string_view key, std::string value) const
{
    return WhenReady(
        [key = std::string(key), value = std::move(value)] { CrashReporter::Get().SetCustomKey(key, value); });
}

Task<> FirebaseCrashlytics::WhenReady(std::function<void()> report) const
{
    if (!IsReady() && !MainThread::IsCurrent())
    {
        // Only the main thread can wait.
        MainThread::Post([this, report] { WhenReady(report); });
        co_return;
    }
    while (!IsReady())
        co_await DelayRealtime(AwaitReadyMillisecondsDelay / 1000.0);
    report();
}

}
