/*
 * Works out how this launch relates to the last one and keeps two parallel lists, of versions and
 * of their first runs, in a key-value store. The constructor does the work in a fixed order: it
 * loads the lists, evens out their lengths, falls back on an older record if no installed version
 * is known, and then picks the launch type. A launch of the same version appends nothing; any
 * other launch type adds an entry to both lists and saves them.
 */
#include "app_core/installation/info_provider.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "app_core/modules/helpers.h"
#include "foundation/cache/damaged_record.h"
#include "foundation/cache/data_cache.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

namespace
{

/// What is read of the custom-events service's record.
struct CustomEventsRecord
{
    static constexpr std::string_view DataKey = "custom_event_lib_data";

    DateTime instalationDate;

    // The key has a single "l" and must keep that spelling, since it is looked up in a record
    // stored by another service.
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
    // Logged before parsing, so the raw text is in the crash log even when `Json::Parse` throws.
    // Empty text skips the parser and counts as an empty list.
    LogToCrashReport(Format("Loaded {0}: `{1}`", name, text));
    return text.empty() ? Json::Array() : Json::Parse(text);
}

}

InfoProvider::InfoProvider(Version currentVersion, Version emulatedFirstVersion, Store store) : _store(std::move(store))
{
    LoadHistories();
    std::optional<Version> installed = LoadInstalledVersion();
    HoldHistories(installed);
    // The older record is consulted just when no installed version was found. With 0.0.1 as the
    // emulated version and 1.4.0 running, the launch becomes `Updated` and the history ends as
    // 0.0.1, 1.4.0. Without that record, it stays a first launch.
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
    auto versions = OrEmptyIfDamaged(VersionHistoryKey, [this] {
        return std::optional(FromJson<std::vector<Version>>(LoadHistory(_store, VersionHistoryKey, "VersionHistory")));
    });
    // An unreadable history and an empty one both end as an empty vector; this flag keeps them
    // apart, so that `HoldHistories` does not report the same damage twice.
    _versionHistoryRead = versions.has_value();
    _versionHistory = std::move(versions).value_or(std::vector<Version>());
    auto firstRuns = OrEmptyIfDamaged(FirstRunHistoryKey, [this] {
        std::vector<DateTime> times;
        for (const auto seconds :
             FromJson<std::vector<std::int64_t>>(LoadHistory(_store, FirstRunHistoryKey, "FirstRunHistory")))
            times.push_back(TimeHelper::ToDateTime(seconds));
        return std::optional(std::move(times));
    });
    _firstRunHistoryRead = firstRuns.has_value();
    _firstRunHistory = std::move(firstRuns).value_or(std::vector<DateTime>());
}

void InfoProvider::HoldHistories(const std::optional<Version>& installed)
{
    if (_versionHistory.size() == _firstRunHistory.size())
        return;
    RangeCheck check;
    if (_versionHistory.empty() && installed)
    {
        // Every version that has run is in the history, the installed one last, whose first run is the latest.
        check.Entries("VersionHistory", _versionHistory, 1, [&](std::size_t) { return *installed; });
        // The lengths differ and the version list was empty, so there is at least one first run
        // and `end() - 1` is valid. With first runs a, b, c and 1.3 installed, the lists become
        // 1.3 and c.
        _firstRunHistory.erase(_firstRunHistory.begin(), _firstRunHistory.end() - 1);
        if (_versionHistoryRead)
            ReportOutOfRange(VersionHistoryKey, check);
    }
    else
    {
        // Each version has its first run at the same place: a missing one is taken to be no earlier than the one
        // before it, and a first one to be unknown, at the epoch.
        check.Entries("FirstRunHistory", _firstRunHistory, _versionHistory.size(), [this](std::size_t index) {
            // Reads the entry just before, which may itself have been filled in: with three
            // versions and the single first run a, the list becomes a, a, a.
            return index > 0 ? _firstRunHistory[index - 1] : TimeHelper::ToDateTime(0);
        });
        if (_firstRunHistoryRead)
            ReportOutOfRange(FirstRunHistoryKey, check);
    }
    StoreHistories();
}

void InfoProvider::UpdateHistory(Version currentVersion)
{
    _store.saveString(InstalledVersionKey, currentVersion.ToString());
    // Versions are not made unique: going from 1.0 to 1.1 and back leaves 1.0, 1.1, 1.0, so the
    // last entry is the running version.
    _versionHistory.push_back(currentVersion);
    _firstRunHistory.push_back(DateTime::Now());
    StoreHistories();
}

void InfoProvider::StoreHistories()
{
    // The two lists are saved one after the other. A stop in between can leave them with different
    // lengths, which `HoldHistories` evens out on the next launch.
    _store.saveString(VersionHistoryKey, ToJsonText(_versionHistory));
    LogToCrashReport(Format("Serialized VersionHistory count of {0}", _versionHistory.size()));

    Json seconds = Json::Array();
    for (const DateTime& time : _firstRunHistory)
        seconds.Add(TimeHelper::ToUnixTime(time));
    _store.saveString(FirstRunHistoryKey, seconds.ToString());
    LogToCrashReport(Format("Serialized FirstRunHistory count of {0}", _firstRunHistory.size()));
}

}
