/*
 * Gets the current time from several web services at once and keeps the first usable answer.
 * ForceFetchTime starts one GetTimeAsync for each service, hands the tasks to GetOnlineTime, which
 * picks the winner, and then cancels the rest. The outcome lies in _fetchedTime, which calls that
 * overlap share, with _isFetching telling them when it is ready.
 */
#include "metagame/clock/online_time_manager.h"

#include "device/time/time_servers.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "runtime/format.h"

namespace Tumbletile
{

namespace
{

// The service comes by value, so the coroutine's frame keeps it alive while the request is
// pending.
Task<FetchedTimeInformation> GetTimeAsync(std::shared_ptr<const IOnlineTimeService> service,
                                          CancellationToken cancellation, int timeoutInSeconds)
{
    FetchedTimeInformation result = {.Source = service->OnlineTimeUrl()};
    const Http::Response response =
        co_await Device::TimeServers::Get().Request(result.Source, static_cast<float>(timeoutInSeconds), cancellation);
    // A failed answer yields a result without a time and does not throw, so the race goes on with
    // the other services.
    if (!response.IsSuccess() || cancellation.IsCancellationRequested())
        co_return result;

    if (const auto time = service->OnlineTimeParser(response))
    {
        result.Instant = time->ToUniversalTime();
        result.Time = result.Instant->ToLocalTime();
    }
    co_return result;
}

/// The first request to yield a time wins. The first to throw ends the race for all.
Task<FetchedTimeInformation> GetOnlineTime(std::vector<Task<FetchedTimeInformation>> requests)
{
    while (!requests.empty())
    {
        // The index counts within the current list, so each finished request without a time must
        // be erased, or WhenAny would pick it again.
        const int first = co_await WhenAny(std::vector<TaskBase>(requests.begin(), requests.end()));
        const FetchedTimeInformation result = requests.at(first).Result();
        if (result.Time)
            co_return result;
        requests.erase(requests.begin() + first);
    }
    co_return FetchedTimeInformation{.Source = "No online time service returned a successful result."};
}

}

OnlineTimeManager::OnlineTimeManager()
    : OnlineTimeManager({std::make_shared<GoogleService>(), std::make_shared<AppleService>()})
{
}

Task<FetchedTimeInformation> OnlineTimeManager::ForceFetchTime(int requestTimeoutInSeconds)
{
    if (_isFetching)
    {
        co_await WaitWhile([this] { return _isFetching; });
        if (_fetchedTime.Time)
            co_return _fetchedTime;
    }

    // Set before the first request starts, so that a call arriving while this one is suspended
    // waits above.
    _isFetching = true;
    const CancellationSource finished;
    std::vector<Task<FetchedTimeInformation>> requests;
    for (const auto& service : _timeServices)
        requests.push_back(GetTimeAsync(service, finished.Token(), requestTimeoutInSeconds));

    // Replaces the last fetch's result first. If the race throws, this is what callers get, not an
    // old time.
    _fetchedTime = {.Source = "Error getting online time"};
    try
    {
        // The tasks are passed as a copy, so the erasing in GetOnlineTime leaves this list whole
        // for the loop below.
        _fetchedTime = co_await GetOnlineTime(requests);
    }
    catch (const Exception& error)
    {
        Debug::LogError(error.Message());
    }
    finished.Cancel();

    // The race is decided, so the errors of the others no longer matter.
    for (const auto& request : requests)
        request.Error();
    // Cleared only after _fetchedTime has its final value, since waiting calls read it next.
    _isFetching = false;

    Debug::Log(Format("Current Time: {0} from {1}", _fetchedTime.Time, _fetchedTime.Source));
    co_return _fetchedTime;
}

}
