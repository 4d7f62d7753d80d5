/*
 * Fetches the time in a background loop until one attempt succeeds, then lets UpdateTime carry the
 * fetched moment forward by measured real time. The loop and the update share the moment, the
 * real-time mark and the connected flag, so nothing advances before the first success. Initialise
 * has to run first, since it creates the manager that the loop awaits.
 */
#include "metagame/clock/online_app_time.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/task_extensions.h"
#include "metagame/clock/online_time_manager.h"
#include "runtime/format.h"

namespace Tumbletile
{

namespace
{

constexpr double RetrySeconds = 10;

namespace AppTimeLogger
{

void Log(const std::string& message)
{
    Debug::Log("[AppTime] " + message);
}

}

}

void OnlineAppTime::Initialise()
{
    _gotOnlineTime = false;
    _skipDelay = false;
    _fetchedURL = InitializingString;
    _lastUpdateRealTime.Restart();
    _onlineTimeManager = std::make_shared<OnlineTimeManager>();
    FireAndForget(GetOnlineTime(),
                  [](std::exception_ptr error) { FirebaseCrashlytics::Instance().LogExceptionAsync(error); });
}

void OnlineAppTime::UpdateTime()
{
    const TimeSpan elapsed = _lastUpdateRealTime.TakeWholeSeconds();
    if (_gotOnlineTime)
        _currentInstant = AddSaturated(_currentInstant, elapsed);
}

// Has no effect until a fetch has succeeded, as that fetch would overwrite the moment anyway.
void OnlineAppTime::AddSecondsToCurrentTime(float seconds)
{
    if (_gotOnlineTime)
        _currentInstant = AddSaturated(_currentInstant, TimeSpan::FromSeconds(seconds));
}

void OnlineAppTime::RefreshOnlineTimeOnAppFocus()
{
    if (_gotOnlineTime)
    {
        AppTimeLogger::Log(Format("Refresh requested while Connected: {0}", _gotOnlineTime));
        return;
    }
    AppTimeLogger::Log("On Application Focus will retry to get online time immediately");
    _skipDelay = true;
}

void OnlineAppTime::DebugInternetOff(bool off)
{
    // Switched first, because listeners ask `IsConnected`.
    if (std::exchange(_debugInternetOff, off) != off)
        OnConnectionStatusChanged.Invoke(!off);
}

Task<> OnlineAppTime::GetOnlineTime()
{
    while (true)
    {
        AppTimeLogger::Log("New Request");
        const FetchedTimeInformation fetched = co_await _onlineTimeManager->ForceFetchTime(requestTimeoutInSeconds);
        _gotOnlineTime = fetched.Time.has_value();
        _currentInstant = fetched.Instant.value_or(DateTime::UtcNow());
        // Counts from the reply: after a request of 4 seconds, the next update would otherwise add
        // those 4 seconds to the moment just fetched.
        _lastUpdateRealTime.Restart();
        _fetchedURL = fetched.Source;
        if (_gotOnlineTime)
            AppTimeLogger::Log("Connected");

        OnConnectionStatusChanged.Invoke(_gotOnlineTime);
        if (_gotOnlineTime)
            co_return;

        // Cleared after the fetch, so only a refresh asked for during the wait ends it early;
        // otherwise the next attempt starts after 10 seconds.
        _skipDelay = false;
        co_await WaitUntilOrTimeout([this] { return _skipDelay; }, RetrySeconds);
    }
}

}
