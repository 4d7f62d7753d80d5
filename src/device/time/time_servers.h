#pragma once

#include "device/service.h"
#include "engine/net/http.h"

namespace Tumbletile::Device
{

/// The web sites whose answers tell the time. Unless the setting `time_urls` names some, the device answers for them
/// with its own time, and no connection is opened.
class TimeServers : public Service<TimeServers>
{
public:
    static std::unique_ptr<TimeServers> MakeLocal();

    /// The address of the first site, the second, and so on. When too few are named, the last serves again.
    virtual std::string Address(int index) const = 0;

    /// Fails while the device is offline.
    virtual Task<Http::Response> Request(std::string url, float timeoutSeconds, CancellationToken cancellation) = 0;

    /// The seconds that keep a fetched time running, from an arbitrary start. While the device answers for the sites
    /// they follow its calendar, as its answer would.
    virtual double RealTime() const = 0;
};

}
