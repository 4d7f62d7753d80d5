#pragma once

#include "device/backend/config_value.h"
#include "foundation/cache/data_cache.h"
#include "foundation/singletons/singleton.h"
#include "runtime/event.h"
#include "runtime/task.h"
#include "runtime/time_span.h"

#include <atomic>
#include <mutex>
#include <set>

namespace Tumbletile
{

/// The order carries meaning: see `IRemoteConfig::IsReady` and `HasFetchEnded`.
enum class RemoteConfigStatus
{
    Idle,
    SettingDefaults,
    DefaultsSet,
    Fetching,
    FetchingError,
    Activating,
    ActivationError,
    Fetched,
};
TUMBLETILE_ENUM_NAMES(RemoteConfigStatus, Idle, SettingDefaults, DefaultsSet, Fetching, FetchingError, Activating,
                      ActivationError, Fetched);

/// The values that can be changed from afar. A key reads as its activated value, else as its default, else as empty.
class IRemoteConfig
{
public:
    static constexpr int AwaitReadyTime = 100;

    virtual ~IRemoteConfig() = default;

    /// Raised on the main thread after each fetch, also a failed one.
    Event<> OnConfigFetched;

    /// Sets the defaults. Neither of these two tasks fails: the status tells how it went.
    virtual Task<> InitializeAsync() = 0;
    /// Fetches and activates.
    virtual Task<> BringOnlineAsync() = 0;

    virtual RemoteConfigStatus Status() const = 0;
    virtual TimeSpan ConfigCache() const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual Device::ConfigValue GetValue(std::string_view key) const = 0;

    /// The defaults are set.
    bool IsReady() const { return Status() > RemoteConfigStatus::SettingDefaults; }
    bool HasFetchEnded() const { return Status() > RemoteConfigStatus::Fetching; }
    /// Looks again every `delay` milliseconds.
    Task<> IsReadyAsync(int delay = AwaitReadyTime) const;

    /// These answer at once, whatever the status, and throw `FormatException` for a value that does not convert.
    Device::ConfigValue operator[](std::string_view key) const { return GetValue(key); }
    bool GetBoolean(std::string_view key) const { return GetValue(key).BooleanValue(); }
    std::string GetString(std::string_view key) const { return GetValue(key).StringValue(); }
    std::int64_t GetLong(std::string_view key) const { return GetValue(key).LongValue(); }
    double GetDouble(std::string_view key) const { return GetValue(key).DoubleValue(); }
    std::vector<std::uint8_t> GetByteArray(std::string_view key) const { return GetValue(key).ByteArrayValue(); }

    /// These wait for the defaults, not for a fetch.
    Task<Device::ConfigValue> GetValueAsync(std::string key) const;
    Task<bool> GetBooleanAsync(std::string key) const;
    Task<std::string> GetStringAsync(std::string key) const;
    Task<std::int64_t> GetLongAsync(std::string key) const;
    Task<double> GetDoubleAsync(std::string key) const;
    Task<std::vector<std::uint8_t>> GetByteArrayAsync(std::string key) const;

    /// Reads a JSON value as a record. One that is missing or broken gives nothing, and a warning under `logTag`.
    template <class T>
    std::optional<T> Deserialize(std::string_view key, std::string_view logTag = "NOTAG") const
    {
        const std::string text = GetString(key);
        std::exception_ptr error;
        auto record = text.empty() ? std::nullopt : DataCache::TryDeserialize<T>(text, &error);
        if (!record)
            WarnOfUnreadable(key, logTag, error);
        return record;
    }

    template <class T>
    Task<std::optional<T>> DeserializeAsync(std::string key, std::string logTag = "NOTAG") const
    {
        co_await IsReadyAsync();
        co_return Deserialize<T>(key, logTag);
    }

    /// Calls a reader's method after every fetch, and at once if one has ended already.
    template <class T, class Method>
    void ApplyOnEveryFetch(T* reader, Method apply)
    {
        OnConfigFetched.Add(reader, apply);
        if (HasFetchEnded())
            (void)(reader->*apply)();
    }

private:
    static void WarnOfUnreadable(std::string_view key, std::string_view logTag, const std::exception_ptr& error);
};

/// The game's one gateway to the backend's remote configuration. Main thread only, but for `Status`. A value that
/// breaks its range (`RemoteConfigDefaults::Ranges`) is reported once, when it is activated, and its key reads as its
/// default.
class RemoteConfig final : public IRemoteConfig, public Singleton<RemoteConfig>
{
public:
    Task<> InitializeAsync() override;
    Task<> BringOnlineAsync() override;

    RemoteConfigStatus Status() const override { return _status; }
    /// Zero on a test device.
    TimeSpan ConfigCache() const override;
    std::vector<std::string> Keys() const override;
    Device::ConfigValue GetValue(std::string_view key) const override;

private:
    /// Judges the activated values: those that the backend kept from an earlier launch, and each new activation's.
    void CheckRanges();

    std::atomic<RemoteConfigStatus> _status = RemoteConfigStatus::Idle;
    mutable std::mutex _refusedLock;
    std::set<std::string, std::less<>> _refused;
    /// Key and text of each refusal reported, so that a value refused again stays quiet.
    std::set<std::pair<std::string, std::string>> _reported;
};

}
