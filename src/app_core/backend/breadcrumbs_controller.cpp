#include "app_core/backend/breadcrumbs_controller.h"

#include "app_core/backend/remote_config.h"
#include "device/backend/crash_reporter.h"
#include "engine/storage/prefs.h"
#include "foundation/logging/debug.h"

namespace Tumbletile::BreadcrumbsController
{

namespace
{

constexpr const char* BreadcrumbsRc = "BreadcrumbsConfig";

struct BreadcrumbsData
{
    bool enabled = false;
    bool addOnTopOfDebugLog = false;

    void Fields(JsonFields& field)
    {
        field("Enabled", enabled);
        field("AddOnTopOfDebugLog", addOnTopOfDebugLog);
    }
};

/// A flag of the logging facade, under one key in both the preferences and the crash report.
struct Switch
{
    std::string_view key;
    void (*setFlag)(bool);

    void Apply(bool isOn) const
    {
        setFlag(isOn);
        Device::CrashReporter::Get().SetCustomKey(key, ToText(isOn));
    }

    void Restore() const { Apply(Prefs::GetInt(key) != 0); }

    void Store(bool isOn) const
    {
        Prefs::SetInt(key, isOn ? 1 : 0);
        Apply(isOn);
    }
};

constexpr Switch BreadcrumbsEnabled{"crumbs_enabled", &Debug::SetBreadcrumbsEnabled};
constexpr Switch BreadcrumbsOnTopOfLogs{"crumbs_on_top_of_logs", &Debug::SetBreadcrumbsOnTopOfLogs};

Task<> ApplyRemoteConfigAsync()
{
    const auto data = co_await RemoteConfig::Instance().DeserializeAsync<BreadcrumbsData>(BreadcrumbsRc, "Breadcrumbs");
    if (!data)
        co_return;
    BreadcrumbsEnabled.Store(data->enabled);
    BreadcrumbsOnTopOfLogs.Store(data->addOnTopOfDebugLog);
}

}

void BeforeSceneLoad()
{
    BreadcrumbsEnabled.Restore();
    BreadcrumbsOnTopOfLogs.Restore();
    ApplyRemoteConfigAsync();
    RemoteConfig::Instance().OnConfigFetched.Add(&ApplyRemoteConfigAsync);
}

}
