#include "app_core/backend/remote_config.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/backend/remote_config_defaults.h"
#include "debug/test_device/test_device.h"
#include "device/backend/remote_config_backend.h"
#include "engine/scene/waits.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "foundation/threading/action_extensions.h"

namespace Tumbletile
{

namespace
{

constexpr std::string_view KeyNotFoundOrEmptyMessage = "[{0}] Key `{1}` not found or contents empty.";
constexpr std::string_view ErrorDeserializingMessage = "[{0}] Error deserializing RC value for {1}: {2}";
constexpr TimeSpan ProductionConfigCache(8 * TimeSpan::TicksPerHour);
constexpr TimeSpan DebugConfigCache = TimeSpan::Zero();

Device::RemoteConfigBackend& Backend()
{
    return Device::RemoteConfigBackend::Get();
}

/// What the game ships for the key, which the backend was given at the start.
Device::ConfigValue DefaultOf(std::string_view key)
{
    const auto& defaults = RemoteConfigDefaults::Instance()->Defaults();
    const auto usual = defaults.find(std::string(key));
    if (usual == defaults.end())
        return {};
    return {usual->second, Device::ValueSource::DefaultValue};
}

}

Task<> IRemoteConfig::IsReadyAsync(int delay) const
{
    while (!IsReady())
        co_await DelayRealtime(delay / 1000.0);
}

Task<Device::ConfigValue> IRemoteConfig::GetValueAsync(std::string key) const
{
    co_await IsReadyAsync();
    co_return GetValue(key);
}

Task<bool> IRemoteConfig::GetBooleanAsync(std::string key) const
{
    co_return (co_await GetValueAsync(key)).BooleanValue();
}

Task<std::string> IRemoteConfig::GetStringAsync(std::string key) const
{
    co_return (co_await GetValueAsync(key)).StringValue();
}

Task<std::int64_t> IRemoteConfig::GetLongAsync(std::string key) const
{
    co_return (co_await GetValueAsync(key)).LongValue();
}

Task<double> IRemoteConfig::GetDoubleAsync(std::string key) const
{
    co_return (co_await GetValueAsync(key)).DoubleValue();
}

Task<std::vector<std::uint8_t>> IRemoteConfig::GetByteArrayAsync(std::string key) const
{
    co_return (co_await GetValueAsync(key)).ByteArrayValue();
}

void IRemoteConfig::WarnOfUnreadable(std::string_view key, std::string_view logTag, const std::exception_ptr& error)
{
    const std::string message = error ? Format(ErrorDeserializingMessage, logTag, key, MessageOf(error))
                                      : Format(KeyNotFoundOrEmptyMessage, logTag, key);
    Debug::LogWarning(message);
    FirebaseCrashlytics::Instance().LogAsync(message);
}

Task<> RemoteConfig::InitializeAsync()
{
    _status = RemoteConfigStatus::SettingDefaults;
    try
    {
        co_await Backend().SetDefaultsAsync(RemoteConfigDefaults::Instance()->Defaults());
    }
    catch (const std::exception& error)
    {
        Debug::LogException(HandledException(error));
    }
    CheckRanges();
    _status = RemoteConfigStatus::DefaultsSet;
}

Task<> RemoteConfig::BringOnlineAsync()
{
    using enum RemoteConfigStatus;
    Debug::LogBreadcrumb(this, "BringOnlineAsync");
    try
    {
        _status = Fetching;
        co_await Backend().FetchAsync(ConfigCache());
        _status = Activating;
        co_await Backend().ActivateAsync();
        CheckRanges();
        _status = Fetched;
    }
    catch (const std::exception& error)
    {
        Debug::LogException(HandledException(error));
        _status = _status == Fetching ? FetchingError : ActivationError;
    }
    // One reader's failure must not keep the new values from the others.
    if (!OnConfigFetched.IsEmpty())
        ThreadManager::Instance().RunOnMainThread([readers = OnConfigFetched.Copy()] { readers->InvokeGuarded(); });
}

TimeSpan RemoteConfig::ConfigCache() const
{
    return TestDevice::Instance().IsEnabled() ? DebugConfigCache : ProductionConfigCache;
}

std::vector<std::string> RemoteConfig::Keys() const
{
    return Backend().Keys();
}

Device::ConfigValue RemoteConfig::GetValue(std::string_view key) const
{
    {
        const std::scoped_lock lock(_refusedLock);
        if (!_refused.contains(key))
            return Backend().GetValue(key);
    }
    return DefaultOf(key);
}

void RemoteConfig::CheckRanges()
{
    const RemoteValueRanges& ranges = RemoteConfigDefaults::Instance()->Ranges();
    std::set<std::string, std::less<>> refused;
    std::map<std::string, std::string, std::less<>> judged;
    RemoteValueRanges::Reader read = [&](std::string_view key) -> std::string {
        if (const auto done = judged.find(key); done != judged.end())
            return done->second;
        Device::ConfigValue value = Backend().GetValue(key);
        // What another rule reads while this one is judged is the value as it came.
        judged[std::string(key)] = value.text;
        if (value.source == Device::ValueSource::RemoteValue)
        {
            std::optional<std::string> fault;
            try
            {
                fault = ranges.Fault(key, value.text, read);
            }
            catch (const std::exception& error)
            {
                fault = error.what();
            }
            if (fault)
            {
                refused.insert(std::string(key));
                const bool isNew = _reported.emplace(key, value.text).second;
                value.text = DefaultOf(key).text;
                if (isNew)
                {
                    const ArgumentOutOfRangeException error(*fault);
                    Debug::LogHandledException(
                        HandledException(error, "The remote value of " + std::string(key) + " keeps its default"));
                }
            }
        }
        return judged[std::string(key)] = value.text;
    };
    for (const std::string& key : ranges.Keys())
        read(key);
    const std::scoped_lock lock(_refusedLock);
    _refused = std::move(refused);
}

}
