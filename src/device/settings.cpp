#include "device/settings.h"

#include "device/json_file.h"
#include "runtime/log.h"

#include <mutex>
#include <set>

namespace Tumbletile::Device::Settings
{
namespace
{

constexpr std::string_view fileName = "device.json";

struct State
{
    std::mutex mutex;
    std::optional<Json> values;
    std::set<std::string, std::less<>> reportedKeys;
    Event<const std::string&> changed;
};

State& TheState()
{
    // Never destroyed, so that a worker may read a setting while the program ends.
    static State& state = *new State;
    return state;
}

/// Nothing is logged under the lock, because a listener of the log may read a setting.
State& LoadedState()
{
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    if (state.values)
        return state;
    const JsonFile file = ReadJsonFile(fileName);
    state.values = file.object;
    lock.unlock();
    // An error, so that it reaches the log on any device: the person who wrote the file needs to see it.
    if (file.problem)
        Log::Error(*file.problem);
    return state;
}

Json Find(std::string_view key)
{
    State& state = LoadedState();
    std::lock_guard lock(state.mutex);
    return (*state.values)[key];
}

bool IsFirstReport(std::string_view key)
{
    State& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.reportedKeys.emplace(key).second;
}

}

bool With(std::string_view key, const std::function<void(const Json&)>& read)
{
    const Json value = Find(key);
    if (value.IsNull())
        return false;
    try
    {
        read(value);
        return true;
    }
    catch (const Exception& error)
    {
        if (IsFirstReport(key))
            Log::Error(Format("{0}: {1}: {2}. The default is used.", fileName, key, error.Message()));
        return false;
    }
}

bool IsOn(std::string_view key)
{
    return Get(key, false);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string(fallback));
}

bool Online()
{
    return Get("online", true);
}

void Set(std::string_view key, Json value)
{
    State& state = LoadedState();
    {
        std::lock_guard lock(state.mutex);
        state.values->Set(key, std::move(value));
        state.reportedKeys.erase(std::string(key));
    }
    state.changed.InvokeGuarded(std::string(key));
}

void SetFromText(std::string_view key, std::string_view text)
{
    Set(key, Json::TryParse(text).value_or(text));
}

Event<const std::string&>& OnChanged()
{
    return TheState().changed;
}

}
