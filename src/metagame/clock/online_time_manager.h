#pragma once

#include "metagame/clock/online_time_services.h"

namespace Tumbletile
{

/// The outcome of asking for the time.
struct FetchedTimeInformation
{
    /// In the device's time zone; empty when nobody told the time.
    std::optional<DateTime> Time = {};

    /// The same moment in UTC, which no change of zone moves.
    std::optional<DateTime> Instant = {};

    /// The address that answered, or what went wrong.
    std::string Source;

    std::int64_t FetchedTimeSpan() const { return Time ? Time->Ticks() : 0; }
};

/// Asks all time services at once, and takes the first answer that holds a time.
class OnlineTimeManager : public std::enable_shared_from_this<OnlineTimeManager>
{
public:
    using Services = std::vector<std::shared_ptr<const IOnlineTimeService>>;

    /// With the game's two services.
    OnlineTimeManager();
    explicit OnlineTimeManager(Services timeServices) : _timeServices(std::move(timeServices)) {}

    /// A call during another fetch waits for that one, and shares its time if it got one.
    Task<FetchedTimeInformation> ForceFetchTime(int requestTimeoutInSeconds);

private:
    Services _timeServices;
    FetchedTimeInformation _fetchedTime;
    bool _isFetching = false;
};

}
