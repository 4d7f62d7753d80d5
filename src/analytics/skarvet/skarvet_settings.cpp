/*
 * Turns device settings into the keys and addresses the analytics service uses, and masks them for
 * logs. Both address builders ask Endpoint() first and fall back to the https domain when it
 * returns nothing. Nothing is cached here, so each call reads the settings again.
 */
#include "analytics/skarvet/skarvet_settings.h"

#include "analytics/skarvet/skarvet_mainlib_initializer.h"
#include "device/settings.h"
#include "runtime/log.h"

#include <atomic>

namespace Tumbletile::SkarvetSettings
{

namespace
{

bool IsOnThisMachine(std::string_view address)
{
    for (const std::string_view prefix : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
    {
        if (address.starts_with(prefix))
        {
            // The prefix alone is not enough: with "localhost.test" the rest begins with '.', so
            // it is refused, while ":8080" or "/path" passes.
            const std::string_view rest = address.substr(prefix.size());
            return rest.empty() || rest.front() == ':' || rest.front() == '/';
        }
    }
    return false;
}

/// Packages carry purchase receipts, so they travel in the clear only on this machine.
std::string Endpoint()
{
    std::string endpoint = Device::Settings::GetString("skarvet_endpoint");
    if (endpoint.empty() || IsOnThisMachine(endpoint))
    {
        // MetricsUrl() appends a path that begins with a slash, so a trailing one here would
        // double it.
        while (endpoint.ends_with('/'))
            endpoint.pop_back();
        return endpoint;
    }
    static std::atomic<bool> isReported = false;
    // exchange returns the old value, so the error is logged once per run even when threads race.
    if (!isReported.exchange(true))
        Log::Error("device.json: skarvet_endpoint must be an http address on this machine. It is ignored.");
    return {};
}

std::string Domain()
{
    return Device::Settings::GetString("skarvet_domain");
}

}

std::string ApiKey()
{
    return Device::Settings::GetString("skarvet_api_key");
}

std::string HmacKey()
{
    return Device::Settings::GetString("skarvet_hmac_key");
}

std::string CollectionUrl(std::string_view apiKey)
{
    if (std::string endpoint = Endpoint(); !endpoint.empty())
        return endpoint;
    // The key becomes the first host label: "k1" and "d.test" give the host "k1.d.test".
    const std::string domain = Domain();
    if (domain.empty() || apiKey.empty())
        return {};
    return "https://" + std::string(apiKey) + "." + domain;
}

std::string MetricsUrl()
{
    if (std::string endpoint = Endpoint(); !endpoint.empty())
        return endpoint + "/client_metrics";
    const std::string domain = Domain();
    return domain.empty() ? std::string() : "https://" + domain + "/client_metrics";
}

std::string MaskedUrl(std::string_view url, std::string_view apiKey)
{
    std::string masked(url);
    // An empty key is found at every position, so the loop below would insert asterisks without
    // end.
    if (apiKey.empty())
        return masked;
    for (std::size_t found = masked.find(apiKey); found != std::string::npos; found = masked.find(apiKey, found))
        masked.replace(found, apiKey.size(), std::string(3, '*'));
    return masked;
}

std::string MaskedKey(std::string_view key)
{
    // The size is unsigned, so a shorter key would wrap around in the subtraction below. Ten
    // characters give six asterisks and the last four.
    if (key.size() <= 4)
        return std::string(key.size(), '*');
    return std::string(key.size() - 4, '*') + std::string(key.substr(key.size() - 4));
}

}

namespace Tumbletile::EnvironmentsDefinition
{

std::optional<Skarvet::EnvironmentProperties> GetEnvironmentProperties(std::string_view environment)
{
    if (environment == "production")
        return Skarvet::EnvironmentProperties{SkarvetSettings::ApiKey(), SkarvetSettings::HmacKey()};
    if (environment == "staging")
        return Skarvet::EnvironmentProperties{SkarvetMainlibInitializer::StagingApiKey(),
                                              SkarvetMainlibInitializer::StagingHmacKey()};
    return std::nullopt;
}

}
