#pragma once

#include "device/backend/config_value.h"
#include "device/service.h"
#include "runtime/date_time.h"
#include "runtime/task.h"
#include "runtime/time_span.h"

#include <map>

namespace Tumbletile::Device
{

enum class LastFetchStatus
{
    Success,
    Failure,
    Pending,
};
TUMBLETILE_ENUM_NAMES(LastFetchStatus, Success, Failure, Pending);

enum class FetchFailureReason
{
    Invalid,
    Throttled,
    Error,
};
TUMBLETILE_ENUM_NAMES(FetchFailureReason, Invalid, Throttled, Error);

/// How the last fetch went, for the debug pages.
struct FetchInfo
{
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    /// UTC; 1970 if the server never answered.
    DateTime fetchTime;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    /// UTC; 1970 while the fetches are not held back.
    DateTime throttledEndTime;
};

struct FetchSettings
{
    std::int64_t fetchTimeoutInMilliseconds = 60000;
    /// The cache's age under which a fetch does not ask the server: that of the last fetch.
    std::int64_t minimumFetchIntervalInMilliseconds = 0;
};

/// The backend's remote configuration: activated values lie over the defaults, and fetched values wait to be activated.
class RemoteConfigBackend : public Service<RemoteConfigBackend>
{
public:
    using Values = std::map<std::string, std::string>;

    static std::unique_ptr<RemoteConfigBackend> MakeLocal();

    virtual Task<> SetDefaultsAsync(Values defaults) = 0;

    /// Succeeds without asking the server while the last fetch is younger than `cacheExpiration`.
    virtual Task<> FetchAsync(TimeSpan cacheExpiration) = 0;

    /// Tells whether any value changed. Activated values are kept across launches.
    virtual Task<bool> ActivateAsync() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;

    /// When the server last answered, in UTC; 1970 if it never has.
    virtual DateTime FetchTime() const = 0;

    virtual FetchInfo Info() const = 0;
    virtual FetchSettings Settings() const = 0;
};

}
