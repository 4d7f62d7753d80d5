/*
 * Supplies the answers from which the game learns the time. With sites named in the settings,
 * requests go out over HTTP while online; with none, `Address` gives the device's own address and
 * `Request` answers it with the device's time. `RealTime` picks its clock by the same list, so
 * both agree on the source.
 */
#include "device/later.h"
#include "device/settings.h"
#include "device/time/time_servers.h"
#include "engine/scene/time.h"
#include "runtime/date_time.h"

namespace Tumbletile::Device
{

namespace
{

constexpr std::string_view OwnAddress = "device://clock";

std::vector<std::string> ConfiguredAddresses()
{
    return Settings::Get("time_urls", std::vector<std::string>());
}

Http::Response OwnAnswer()
{
    if (!Settings::Online())
        return {.error = "The device is offline."};
    return {.outcome = Http::Outcome::Answered, .status = 200, .headers = {{"Date", DateTime::UtcNow().ToString("R")}}};
}

class LocalTimeServers final : public TimeServers
{
public:
    std::string Address(int index) const override
    {
        if (_addresses.empty())
            return std::string(OwnAddress);
        // With two addresses, index 5 is cut to 1, the last.
        return _addresses.at(std::min<std::size_t>(index, _addresses.size() - 1));
    }

    Task<Http::Response> Request(std::string url, float timeoutSeconds, CancellationToken cancellation) override
    {
        // While offline a named site is not contacted either; it goes on to `OwnAnswer`, which
        // reports the error.
        if (url != OwnAddress && Settings::Online())
            return Http::Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds}, std::move(cancellation));

        const TaskSource<Http::Response> answer;
        Later([answer] { answer.SetResult(OwnAnswer()); });
        return answer.GetTask();
    }

    double RealTime() const override
    {
        return _addresses.empty() ? (DateTime::UtcNow() - _start).TotalSeconds() : Time::Realtime();
    }

private:
    // Read once, because `RealTime` must keep to one source.
    std::vector<std::string> _addresses = ConfiguredAddresses();
    // With no sites named, setting the device's calendar an hour ahead adds 3600 to `RealTime`, in
    // step with the date that `OwnAnswer` gives.
    DateTime _start = DateTime::UtcNow();
};

}

std::unique_ptr<TimeServers> TimeServers::MakeLocal()
{
    return std::make_unique<LocalTimeServers>();
}

}
