#pragma once

#include "runtime/date_time.h"
#include "runtime/enum_names.h"
#include "runtime/version.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tumbletile
{

/// How the running version relates to the one that ran last.
enum class LaunchTypes
{
    Normal = 0,
    FirstLaunch = 1,
    Updated = 0x401,
    Downgraded = 0x801,
};
TUMBLETILE_ENUM_NAMES(LaunchTypes, Normal, FirstLaunch, Updated, Downgraded);

/// Owns the stored history of the versions that have run here. Making one decides the launch type, and records the
/// running version if it is new.
class InfoProvider
{
public:
    static constexpr std::string_view InstalledVersionKey = "inst_info_installed_version";
    static constexpr std::string_view VersionHistoryKey = "inst_info_version_history";
    static constexpr std::string_view FirstRunHistoryKey = "inst_info_first_run_history";

    struct Store
    {
        std::function<bool(std::string_view key)> hasKey;
        std::function<std::optional<std::string>(std::string_view key)> loadString;
        std::function<void(std::string_view key, std::string_view text)> saveString;
    };

    /// An installation from before the history is taken to have begun with `emulatedFirstVersion`.
    InfoProvider(Version currentVersion, Version emulatedFirstVersion, Store store);

    LaunchTypes LaunchType() const { return _launchType; }
    /// Oldest first.
    const std::vector<Version>& VersionHistory() const { return _versionHistory; }
    const std::vector<DateTime>& FirstRunHistory() const { return _firstRunHistory; }

private:
    std::optional<Version> LoadInstalledVersion() const;
    void LoadHistories();
    /// The two histories are parallel. Where their lengths differ, the record that lost entries is reported once and
    /// mended, and both are stored.
    void HoldHistories(const std::optional<Version>& installed);
    void UpdateHistory(Version currentVersion);
    void StoreHistories();

    Store _store;
    LaunchTypes _launchType = LaunchTypes::Normal;
    std::vector<Version> _versionHistory;
    std::vector<DateTime> _firstRunHistory;
    /// False for a history that could not be read, which has been reported already.
    bool _versionHistoryRead = true;
    bool _firstRunHistoryRead = true;
};

}
