/*
 * Keeps a list of ignored event groups in step with remote configuration. `Follow` reads it once
 * straight away and again after each fetch, and `IsGroupIgnored` answers from the latest finished
 * read.
 */
#include "analytics/providers/configuration.h"

#include "app_core/backend/remote_config.h"

namespace Tumbletile::AnalyticsSystem
{
namespace
{

struct RemoteValue
{
    std::vector<std::string> ignoreGroups;

    void Fields(JsonFields& field) { field("IgnoreGroups", ignoreGroups); }
};

}

std::shared_ptr<Configuration> Configuration::Follow(IRemoteConfig& remoteConfig)
{
    auto configuration = std::make_shared<Configuration>();
    // Holds a plain pointer, so the subscription does not keep the configuration alive.
    const auto update = [self = configuration.get(), &remoteConfig] { self->Update(&remoteConfig); };
    update();
    remoteConfig.OnConfigFetched.Add(configuration.get(), update);
    return configuration;
}

// Exact, case-sensitive match. Until the first read ends the list is empty and no group is
// ignored.
bool Configuration::IsGroupIgnored(const std::string& groupName) const
{
    return std::ranges::count(_ignoreGroups, groupName) > 0;
}

Task<> Configuration::Update(IRemoteConfig* remoteConfig)
{
    const auto value = co_await remoteConfig->DeserializeAsync<RemoteValue>(ConfigKey, "RC");
    // With no value the list becomes empty, so groups ignored before are let through again.
    _ignoreGroups = value.value_or(RemoteValue()).ignoreGroups;
}

}
