/*
 * Answers lookups from typed in-memory tables, and picks which platform gets such a reader. A
 * missing key gives an empty optional, so a stored 0, false or empty string stays distinct from no
 * value.
 */
#include "analytics/migration/native_preferences.h"

#include "engine/host/application.h"

namespace Tumbletile::iOSNativeMigration
{
namespace
{

template <class Value>
std::optional<Value> Find(const std::map<std::string, Value>& table, const std::string& key)
{
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

}

// The tables are separate by type. With `integers` holding "wins" as 3, `HasKey("wins")` is true,
// yet `GetPreferenceDouble("wins")` is empty, since nothing is converted. An engaged but empty
// list of custom events also counts as present.
bool MemoryPrefsSystem::HasKey(const std::string& key) const
{
    return (key == CustomEventsKey && _data.customEventsValues) || _data.integers.contains(key) ||
           _data.strings.contains(key) || _data.booleans.contains(key) || _data.doubles.contains(key);
}

void MemoryPrefsSystem::RemoveKey(const std::string& key)
{
    _data.integers.erase(key);
    _data.strings.erase(key);
    _data.booleans.erase(key);
    _data.doubles.erase(key);
}

std::optional<double> MemoryPrefsSystem::GetPreferenceDouble(const std::string& key) const
{
    return Find(_data.doubles, key);
}

std::optional<int> MemoryPrefsSystem::GetPreferenceInt(const std::string& key) const
{
    return Find(_data.integers, key);
}

std::optional<bool> MemoryPrefsSystem::GetPreferenceBool(const std::string& key) const
{
    return Find(_data.booleans, key);
}

std::optional<std::string> MemoryPrefsSystem::GetPreferenceString(const std::string& key) const
{
    return Find(_data.strings, key);
}

// Callers must test the result for null before using it.
std::shared_ptr<IiOSNativeSystemPreferences> CreatePrefsSystemForThisPlatform()
{
    return Application::Platform() == RuntimePlatform::IPhonePlayer ? std::make_shared<MemoryPrefsSystem>() : nullptr;
}

}
