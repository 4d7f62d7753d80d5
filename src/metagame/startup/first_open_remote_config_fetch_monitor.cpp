/*
 * Gates the first launch with two flags: one says whether the gate applies at all, the other opens
 * it and is never reset. Initialize starts a wait that runs by itself and opens the gate when the
 * fetch ends, when there is no network, when time runs out or when an exception is caught.
 * Start-up polls CanProceedToGameplay meanwhile. Initialize has to run before the first poll,
 * since until then the gate reads as open.
 */
#include "metagame/startup/first_open_remote_config_fetch_monitor.h"

#include "app_core/backend/remote_config.h"
#include "device/network.h"
#include "engine/scene/waits.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"
#include "platform/att/att_manager.h"

namespace Tumbletile::FirstOpenRemoteConfigFetchMonitor
{

namespace
{

bool isFirstLaunch = false;
bool canProceedToGameplayLocal = false;

void LogLine(const std::string& line)
{
    Debug::Log("CanProceedToGameplay " + line);
}

// Opens the gate as well as logging, because start-up polls without a limit and would otherwise
// stay on the splash screen.
void OpenAfterError(const std::exception& error)
{
    Debug::LogError(std::string("CanProceedToGameplay: Exception happened with message ") + error.what());
    Debug::LogException(error);
    canProceedToGameplayLocal = true;
}

bool IsTrackingAnswered()
{
    return AttManager::Instance().IsAttAnswered();
}

Task<> SetupTimeoutAsync()
{
    LogLine("SetupTimeoutAsync");
    // Turns milliseconds into seconds; the divisor is a double so that fractions survive, as 2500
    // would give 2.5 and not 2.
    co_await DelayRealtime(Timeout / 1000.0);
    LogLine("SetupTimeoutAsync TimeoutElapsed");
    canProceedToGameplayLocal = true;
}

Task<> WaitForRemoteConfigFetched()
{
    IRemoteConfig& remote = RemoteConfig::Instance();
    LogLine(Format("WaitForRemoteConfigFetched RemoteConfig Status: {0}", remote.Status()));
    co_await remote.IsReadyAsync();
    LogLine(Format("WaitForRemoteConfigFetched RemoteConfig Status after defaults: {0}, ATT is answered: {1}",
                   remote.Status(), IsTrackingAnswered()));
    // Looked at before subscribing, since a fetch that is already over may raise no further event.
    if (remote.HasFetchEnded())
    {
        canProceedToGameplayLocal = true;
        co_return;
    }

    // Added before the waits below, so that a fetch can open the gate while the tracking question
    // is still unanswered. The handler touches only file-level state, so it may run after this
    // coroutine has ended.
    remote.OnConfigFetched.Add([] {
        LogLine("Remote config fetched");
        canProceedToGameplayLocal = true;
    });
    // The timeout starts after the answer, so time spent on the question is not taken from the ten
    // seconds.
    co_await WaitUntil(IsTrackingAnswered);
    co_await SetupTimeoutAsync();
}

Task<> HoldFirstLaunch()
{
    try
    {
        // Written before anything is awaited, so a launch that is broken off midway still counts
        // as the first. The key's presence is what counts, not its value.
        Prefs::SetInt(FirstLaunchKey, 0);
        if (Device::InternetReachability() == Device::NetworkReachability::NotReachable)
            canProceedToGameplayLocal = true;
        else
            co_await WaitForRemoteConfigFetched();
    }
    catch (const std::exception& error)
    {
        OpenAfterError(error);
    }
}

}

void Initialize()
{
    LogLine("Initialize");
    // Must be read before HoldFirstLaunch, which writes this very key.
    isFirstLaunch = !Prefs::HasKey(FirstLaunchKey);
    LogLine(Format("Initialize is first launch: {0}", isFirstLaunch));
    if (isFirstLaunch)
        HoldFirstLaunch().Forget();
}

bool CanProceedToGameplay()
{
    return !isFirstLaunch || canProceedToGameplayLocal;
}

}
