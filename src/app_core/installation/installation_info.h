#pragma once

#include "app_core/installation/info_provider.h"
#include "runtime/json.h"

namespace Tumbletile
{

/// The install history of the game on this device, and what kind of launch this is.
class InstallationInfo
{
public:
    static constexpr std::string_view LaunchTypeKey = "ml-launch";
    static constexpr const char* FirstInstallVersionKey = "first_install_version";

    /// Start-up hook: records this launch, and reports it to the crash reporter and to analytics.
    static void Initialize();

    static const InfoProvider& Provider();
    static LaunchTypes LaunchType() { return Provider().LaunchType(); }
    static const std::vector<Version>& VersionHistory() { return Provider().VersionHistory(); }
    static const std::vector<DateTime>& FirstRunHistory() { return Provider().FirstRunHistory(); }
    /// 0.0 while only one version has run.
    static Version PreviousVersion();

    /// For the debug pages.
    static const std::string& InfoString();
    static const std::string& HistoryString();
};

/// Writes a version as three numbers, and reads one to three.
struct CustomVersionConverter
{
    static Json Write(const std::optional<Version>& version);
    static std::optional<Version> Read(const Json& json);
};

}
