/*
 * Serves remote configuration in three steps: defaults are set, a fetch reads the values and
 * stores them as waiting, and an activation puts them in force. Lookups see only activated values
 * and defaults, so a fetch alone changes nothing for the reader. The stored record carries the
 * waiting and activated values and the fetch time across launches, while the defaults and the
 * fetch status live in memory and start afresh.
 */
#include "device/backend/backend_call.h"
#include "device/backend/remote_config_backend.h"
#include "device/json_file.h"
#include "device/stored_record.h"

namespace Tumbletile::Device
{

namespace
{

/// Its server is remote_config.json in the data folder.
class LocalRemoteConfigBackend : public RemoteConfigBackend
{
public:
    Task<> SetDefaultsAsync(Values defaults) override
    {
        co_await BackendCall("remote_defaults_fail");
        _defaults = std::move(defaults);
    }

    Task<> FetchAsync(TimeSpan cacheExpiration) override
    {
        _settings.minimumFetchIntervalInMilliseconds = cacheExpiration.Ticks() / TimeSpan::TicksPerMillisecond;
        const TimeSpan age = DateTime::UtcNow() - FetchTime();
        // With an expiration of 12 hours, a fetch 3 hours ago still counts as cached. A negative
        // age, as after the clock was set back, counts as stale, and an expiration of zero always
        // goes to the server.
        const bool isCached = age >= TimeSpan::Zero() && age < cacheExpiration;
        try
        {
            // A cached answer skips the request to the server, so it works offline, though the
            // fault setting can still make it fail.
            if (isCached)
                co_await BackendCall("remote_fetch_fails");
            else
                co_await BackendRequest("remote_fetch_fails");
        }
        catch (...)
        {
            // Noted before the exception goes on to the caller, so that Info reports the failure
            // afterwards. The waiting values and the fetch time stay as they were.
            _lastFetchStatus = LastFetchStatus::Failure;
            throw;
        }
        _lastFetchStatus = LastFetchStatus::Success;
        if (isCached)
            co_return;
        const JsonFile file = ReadJsonFile("remote_config.json");
        if (file.problem)
            Log::Error(*file.problem);
        _state.Update([&file](State& state) {
            state.fetched = ValuesOf(file.object);
            // An unusable file is not cached, so that the mended one is read at the next launch.
            state.fetchTime = file.problem ? DateTime::UnixEpoch() : DateTime::UtcNow();
        });
    }

    Task<bool> ActivateAsync() override
    {
        co_await BackendCall("remote_activation_fails");
        // The waiting values replace the activated ones as a whole, so a key missing from the new
        // set falls back to its default. The exchange also clears them, which makes a second
        // activation without a new fetch change nothing.
        _state.Update([](State& state) {
            if (state.fetched)
                state.activated = *std::exchange(state.fetched, std::nullopt);
        });
        // The result tells whether the contents differ, so activating a fetch that brought the
        // same values returns false.
        const Values before = std::exchange(_activated, _state.Get().activated);
        co_return before != _activated;
    }

    std::vector<std::string> Keys() const override
    {
        // Merging both layers into one map lists a key that occurs in both just once.
        Values all = _activated;
        all.insert(_defaults.begin(), _defaults.end());
        std::vector<std::string> keys;
        for (const auto& [key, value] : all)
            keys.push_back(key);
        return keys;
    }

    ConfigValue GetValue(std::string_view key) const override
    {
        // Activated values win over defaults. If "speed" is "2" remotely and "1" by default, the
        // answer is "2", marked as remote.
        if (const auto value = _activated.find(std::string(key)); value != _activated.end())
            return {value->second, ValueSource::RemoteValue};
        if (const auto value = _defaults.find(std::string(key)); value != _defaults.end())
            return {value->second, ValueSource::DefaultValue};
        return {};
    }

    DateTime FetchTime() const override { return _state.Get().fetchTime; }

    FetchInfo Info() const override
    {
        return {
            .lastFetchStatus = _lastFetchStatus,
            .fetchTime = FetchTime(),
            .lastFetchFailureReason =
                _lastFetchStatus == LastFetchStatus::Failure ? FetchFailureReason::Error : FetchFailureReason::Invalid,
            .throttledEndTime = DateTime::UnixEpoch(),
        };
    }

    FetchSettings Settings() const override { return _settings; }

private:
    struct State
    {
        Values activated;
        // Holds a fetch until it is activated, possibly in a later launch. No value means that
        // nothing is waiting, whereas an empty map would replace the activated values with none.
        std::optional<Values> fetched;
        DateTime fetchTime = DateTime::UnixEpoch();

        void Fields(JsonFields& field)
        {
            field("activated", activated);
            field.OmitEmpty("fetched", fetched);
            field("fetch_time", fetchTime);
        }
    };

    static Values ValuesOf(const Json& object)
    {
        Values values;
        for (const auto& [key, value] : object.Members())
            values[key] = ConfigValue::TextOf(value);
        return values;
    }

    StoredRecord<State> _state{"remote_config"};
    LastFetchStatus _lastFetchStatus = LastFetchStatus::Pending;
    FetchSettings _settings;
    // Has to be declared after `_state`, since members are initialised in the order of declaration
    // and this one reads the record. Values activated in an earlier launch are thus in force
    // before the first fetch.
    Values _activated = _state.Get().activated;
    Values _defaults;
};

}

std::unique_ptr<RemoteConfigBackend> RemoteConfigBackend::MakeLocal()
{
    return std::make_unique<LocalRemoteConfigBackend>();
}

}
