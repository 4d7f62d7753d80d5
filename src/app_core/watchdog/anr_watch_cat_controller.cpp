/*
 * Keeps the Android device watchdog in step with a remote switch. `Initialize` applies the
 * configuration at once and again after each fetch; the coroutine compares the wanted state with
 * `_isRunning` and starts or stops the watchdog when they differ. On other platforms nothing is
 * subscribed, so the flag stays false.
 */
#include "app_core/watchdog/anr_watch_cat_controller.h"

#include "app_core/backend/remote_config.h"
#include "device/watchdog/watchdog.h"
#include "engine/host/application.h"
#include "engine/storage/data_folder.h"
#include "foundation/logging/debug.h"
#include "runtime/date_time.h"

#include <chrono>
#include <thread>

namespace Tumbletile
{

namespace
{

struct AnrWatchCatData
{
    bool shouldInitialize = false;
    int timeoutCheckDuration = 0;
    int checkInterval = 0;
    int maxCallstackDepth = 0;
    int restartCount = 0;
    int watchdogMode = 0;
    int controlFlags = 0;

    void Fields(JsonFields& field)
    {
        field("ShouldInitialize", shouldInitialize);
        field("TimeoutCheckDuration", timeoutCheckDuration);
        field("CheckInterval", checkInterval);
        field("MaxCallstackDepth", maxCallstackDepth);
        field("RestartCount", restartCount);
        field("WatchdogMode", watchdogMode);
        field("ControlFlags", controlFlags);
    }
};

void StartWatchdog(const AnrWatchCatData& data)
{
    Device::Watchdog& watchdog = Device::Watchdog::Get();
    // `restartCount` also serves as the number of extra reports, and the UTC ticks in the path
    // give a later start a different report file.
    watchdog.InitAnr({
        .timeoutCheckDuration = data.timeoutCheckDuration,
        .checkInterval = data.checkInterval,
        .startDelay = 0,
        .maxCallstackDepth = data.maxCallstackDepth,
        .restartCount = data.restartCount,
        .extraReportCount = data.restartCount,
        .controlFlags = data.controlFlags,
        .reportPath = Format("{0}/nr_{1}.dat", DataFolder::Path(), DateTime::UtcNow().Ticks()),
        .reportVersion = "1",
    });
    watchdog.InvokeProxyCB([] {});
    watchdog.Enable(data.watchdogMode);
}

}

void AnrWatchCatController::Initialize(IRemoteConfig& remoteConfig)
{
    if (Application::Platform() != RuntimePlatform::Android)
        return;
    // Must be set before the call below, which reads it; the object has to outlive this
    // controller's use of it.
    _remoteConfig = &remoteConfig;
    ApplyRemoteConfigAsync();
    remoteConfig.OnConfigFetched.Add(this, &AnrWatchCatController::ApplyRemoteConfigAsync);
}

void AnrWatchCatController::TestAnr() const
{
    if (!_isRunning)
        return;
    Device::Watchdog::Get().CreateANR();
    std::this_thread::sleep_for(std::chrono::minutes(1));
}

Task<> AnrWatchCatController::ApplyRemoteConfigAsync()
{
    const auto data = co_await _remoteConfig->DeserializeAsync<AnrWatchCatData>(RemoteConfigKey, "ANR");
    // Without data the present state stands. A running watchdog also keeps its old settings when a
    // fetch changes, say, `CheckInterval` but leaves `ShouldInitialize` true.
    if (!data || data->shouldInitialize == _isRunning)
        co_return;
    try
    {
        if (data->shouldInitialize)
            StartWatchdog(*data);
        else
            Device::Watchdog::Get().Exit();
    }
    catch (const Exception& error)
    {
        // The game runs on without a watchdog; the next activation tries again.
        Debug::LogException(HandledException(error));
        co_return;
    }
    // Reached when the switch succeeded, so a failed start leaves the flag false and the next
    // fetch finds a difference again.
    _isRunning = data->shouldInitialize;
}

}
