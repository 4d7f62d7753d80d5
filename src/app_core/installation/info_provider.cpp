#include "app_core/installation/info_provider.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/modules/helpers.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"

namespace Tumbletile
{

namespace
{

/// What is read of the custom-events service's record.
struct CustomEventsRecord
{
    static constexpr std::string_view DataKey = "custom_event_lib_data";

    DateTime instalationDate;

    void Fields(JsonFields& field) { field("InstalationDate", instalationDate); }
};

void LogToCrashReport(std::string message)
{
    FirebaseCrashlytics::Instance().LogAsync(std::move(message));
}

std::optional<DateTime> MigrateInstallationTime()
{
    const auto record = LoadUnlessDamaged<CustomEventsRecord>(CustomEventsRecord::DataKey);
    return record ? std::optional(record->instalationDate) : std::nullopt;
}

Json LoadHistory(const InfoProvider::Store& store, std::string_view key, std::string_view name)
{
    const std::string text = store.loadString(key).value_or("");
    LogToCrashReport(Format("Loaded {0}: `{1}`", name, text));
    return text.empty() ? Json::Array() : Json::Parse(text);
}

}

InfoProvider::InfoProvider(Version currentVersion, Version emulatedFirstVersion, Store store) : _store(std::move(store))
{
    LoadHistories();
    std::optional<Version> installed = LoadInstalledVersion();
    if (const auto installedAt = installed ? std::nullopt : MigrateInstallationTime())
    {
        installed = emulatedFirstVersion;
        _versionHistory = {emulatedFirstVersion};
        _firstRunHistory = {*installedAt};
    }

    if (!installed)
        _launchType = LaunchTypes::FirstLaunch;
    else if (*installed != currentVersion)
        _launchType = currentVersion > *installed ? LaunchTypes::Updated : LaunchTypes::Downgraded;
    if (_launchType != LaunchTypes::Normal)
        UpdateHistory(currentVersion);
    LogToCrashReport("InstallationInfo Provider initialized.");
}

std::optional<Version> InfoProvider::LoadInstalledVersion() const
{
    if (!_store.hasKey(InstalledVersionKey))
        return std::nullopt;
    return OrEmptyIfDamaged(InstalledVersionKey, [this] {
        return std::optional(Version::Parse(_store.loadString(InstalledVersionKey).value_or("")));
    });
}

void InfoProvider::LoadHistories()
{
    _versionHistory = OrEmptyIfDamaged(VersionHistoryKey, [this] {
        return FromJson<std::vector<Version>>(LoadHistory(_store, VersionHistoryKey, "VersionHistory"));
    });
    _firstRunHistory = OrEmptyIfDamaged(FirstRunHistoryKey, [this] {
        std::vector<DateTime> times;
        for (const auto seconds :
             FromJson<std::vector<std::int64_t>>(LoadHistory(_store, FirstRunHistoryKey, "FirstRunHistory")))
            times.push_back(TimeHelper::ToDateTime(seconds));
        return times;
    });
}

void InfoProvider::UpdateHistory(Version currentVersion)
{
    _store.saveString(InstalledVersionKey, currentVersion.ToString());

    _versionHistory.push_back(currentVersion);
    _store.saveString(VersionHistoryKey, ToJsonText(_versionHistory));
    LogToCrashReport(Format("Serialized VersionHistory count of {0}", _versionHistory.size()));

    _firstRunHistory.push_back(DateTime::Now());
    Json seconds = Json::Array();
    for (const DateTime& time : _firstRunHistory)
        seconds.Add(TimeHelper::ToUnixTime(time));
    _store.saveString(FirstRunHistoryKey, seconds.ToString());
    LogToCrashReport(Format("Serialized FirstRunHistory count of {0}", _firstRunHistory.size()));
}

}
