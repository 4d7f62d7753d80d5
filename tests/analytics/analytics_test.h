#pragma once

#include "app_core/backend/remote_config.h"
#include "device/journal.h"
#include "device/settings.h"
#include "foundation/threading/thread_manager.h"
#include "runtime/ordered_map.h"
#include "support/engine_test.h"
#include "support/game_journals.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

/// Remote values that a test sets by hand.
class ManualRemoteConfig : public IRemoteConfig
{
public:
    int timesBroughtOnline = 0;

    void Fetch(const std::string& key, const std::string& value)
    {
        _values[key] = value;
        OnConfigFetched.Invoke();
    }

    Task<> InitializeAsync() override { return {}; }

    Task<> BringOnlineAsync() override
    {
        ++timesBroughtOnline;
        return {};
    }

    RemoteConfigStatus Status() const override { return RemoteConfigStatus::DefaultsSet; }
    TimeSpan ConfigCache() const override { return {}; }
    std::vector<std::string> Keys() const override { return _values.Keys(); }

    Device::ConfigValue GetValue(std::string_view key) const override
    {
        const auto* value = _values.Find(key);
        return value ? Device::ConfigValue{*value, Device::ValueSource::RemoteValue} : Device::ConfigValue{};
    }

private:
    OrderedMap<std::string, std::string> _values;
};

/// The names of the events that a service has been given, in order.
inline std::vector<std::string> Sent(std::string_view service)
{
    std::vector<std::string> names;
    for (const auto& entry : Device::Journal::Read("analytics"))
        if (entry["service"].AsString() == service)
            names.push_back(entry["event"].AsString());
    return names;
}

/// The parameters of each such event as JSON text, in order.
inline std::vector<std::string> AllParametersOf(std::string_view service, std::string_view event)
{
    std::vector<std::string> texts;
    for (const Json& parameters : SentEvents(event, service))
        texts.push_back(parameters.ToString());
    return texts;
}

/// The last value of a service's user property or switch; null when it was never set.
inline Json PropertyOf(std::string_view service, std::string_view name)
{
    Json value;
    for (const auto& entry : Device::Journal::Read("analytics_properties"))
        if (entry["service"].AsString() == service && entry["name"].AsString() == name)
            value = entry["value"];
    return value;
}

/// Of the first such event.
inline Json ParametersOf(std::string_view service, std::string_view event)
{
    const auto sent = SentEvents(event, service);
    return sent.empty() ? Json() : sent.front();
}

class AnalyticsTest : public EngineTest
{
protected:
    AnalyticsTest() { ThreadManager::InitializeAfterAssembliesLoaded(); }

    ManualRemoteConfig remote;
};

}
