/*
 * Reads a time out of web answers, either from the "Date" header or from a JSON body, and gives
 * the addresses to ask.
 */
#include "metagame/clock/online_time_services.h"

#include "device/time/time_servers.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

namespace
{

struct TimeApiAnswer
{
    std::string datetime;

    void Fields(JsonFields& field) { field.Required("datetime", datetime); }
};

}

std::optional<DateTime> OnlineTimeHeaderService::OnlineTimeParser(const Http::Response& response) const
{
    // A missing header and an empty one both count as no time, and only other text reaches the
    // parser, which may throw.
    const std::string date = response.Header("Date").value_or("");
    if (date.empty())
        return std::nullopt;
    return DateTime::Parse(date).ToUniversalTime();
}

std::string GoogleService::OnlineTimeUrl() const
{
    // The index is a position in the device's server list, so the order of that list matters here.
    return Device::TimeServers::Get().Address(0);
}

std::string AppleService::OnlineTimeUrl() const
{
    return Device::TimeServers::Get().Address(1);
}

std::optional<DateTime> WorldTimeAPI::OnlineTimeParser(const Http::Response& response) const
{
    return DateTime::Parse(FromJsonText<TimeApiAnswer>(response.body).datetime).ToUniversalTime();
}

}
