/*
 * Defines how code reads preferences by key and type, with an implementation that serves them from
 * memory. A reader returns an empty optional for a key its table lacks. Data is put in as one
 * block, then read or removed key by key. The custom event names have their own getter, because
 * they are a list and not a single value.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Reading what an earlier iOS edition of the app left in that system's preferences.
namespace Tumbletile::iOSNativeMigration
{

class IiOSNativeSystemPreferences
{
public:
    virtual ~IiOSNativeSystemPreferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void RemoveKey(const std::string& key) = 0;
    virtual std::optional<double> GetPreferenceDouble(const std::string& key) const = 0;
    virtual std::optional<int> GetPreferenceInt(const std::string& key) const = 0;
    virtual std::optional<bool> GetPreferenceBool(const std::string& key) const = 0;
    virtual std::optional<std::string> GetPreferenceString(const std::string& key) const = 0;
    virtual std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const = 0;
};

/// Preferences in memory. Empty, it is the reader of an iOS build, which finds nothing.
class MemoryPrefsSystem : public IiOSNativeSystemPreferences
{
public:
    // One table for each value type, so the same key may stand in several of them. The optional
    // list tells "no names stored" (unset) from "an empty list stored".
    struct Data
    {
        std::optional<std::vector<std::string>> customEventsValues = {};
        std::map<std::string, int> integers = {};
        std::map<std::string, std::string> strings = {};
        std::map<std::string, bool> booleans = {};
        std::map<std::string, double> doubles = {};
    };

    static constexpr const char* CustomEventsKey = "ZQCEsDE";

    // Replaces the whole content: keys from an earlier injection that are missing in `data` are
    // gone afterwards.
    void InjectData(Data data) { _data = std::move(data); }

    bool HasKey(const std::string& key) const override;
    void RemoveKey(const std::string& key) override;
    std::optional<double> GetPreferenceDouble(const std::string& key) const override;
    std::optional<int> GetPreferenceInt(const std::string& key) const override;
    std::optional<bool> GetPreferenceBool(const std::string& key) const override;
    std::optional<std::string> GetPreferenceString(const std::string& key) const override;
    // Returns a copy, so changing the result leaves the stored list as it was.
    std::optional<std::vector<std::string>> GetDispatchedCustomEvents() const override
    {
        return _data.customEventsValues;
    }

private:
    Data _data;
};

/// Null on every platform but iOS.
std::shared_ptr<IiOSNativeSystemPreferences> CreatePrefsSystemForThisPlatform();

}
