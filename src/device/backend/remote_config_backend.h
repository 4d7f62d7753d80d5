#pragma once

#include "device/backend/config_value.h"
#include "device/service.h"
#include "runtime/date_time.h"
#include "runtime/task.h"
#include "runtime/time_span.h"

#include <map>

namespace Tumbletile::Device
{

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
};

}
