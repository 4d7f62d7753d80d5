#pragma once

#include "analytics/skarvet/skarvet.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Where the analytics service's packages and health metrics go, and with which keys. The keys and the collection
/// domain are settings of the device (`skarvet_api_key`, `skarvet_hmac_key`, `skarvet_domain`), empty unless set, so
/// that no build carries them. `skarvet_endpoint`, an address on this machine, takes the place of both addresses.
namespace SkarvetSettings
{

std::string ApiKey();
std::string HmacKey();

/// "https://" + API key + "." + the domain, or the endpoint; empty when neither is set.
std::string CollectionUrl(std::string_view apiKey);
/// The path "/client_metrics" on the domain or the endpoint; empty when neither is set.
std::string MetricsUrl();

/// The address as it may be logged: its first host label, which is the API key, in asterisks.
std::string MaskedUrl(std::string_view url, std::string_view apiKey);

/// Only the last four characters readable; a key of four or fewer is all asterisks.
std::string MaskedKey(std::string_view key);

}

/// The keys of the service's two environments by name, "production" and "staging"; nothing for any other name.
/// Production's are the device's settings, staging's the per-app configuration's. The game itself takes its keys
/// from the start-up, which looks at both.
namespace EnvironmentsDefinition
{

std::optional<Skarvet::EnvironmentProperties> GetEnvironmentProperties(std::string_view environment);

}

}
