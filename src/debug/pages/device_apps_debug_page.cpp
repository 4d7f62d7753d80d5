#include "debug/pages/device_apps_debug_page.h"

#include "engine/host/application.h"
#include "foundation/platform/device_apps.h"
#include "foundation/utilities/color_utilities.h"
#include "platform/native/native.h"
#include "platform/native_popups/native_popups.h"

namespace Tumbletile
{
namespace
{

constexpr const char* ExampleId = "com.example.app";

void LaunchApplication()
{
    const auto launch = [](const std::string& id) {
        if (!id.empty() && !DeviceApps::Run(id))
            NativePopups::Notify("Application could not be launched.");
    };
    NativePopups::Input("Launch Application", "Enter the application's bundle id/package to try to launch.", ExampleId,
                        "Launch", launch, "Cancel", {});
}

void OpenStorePage()
{
    const std::string hint = Native::IsAndroid() ? Application::Identifier() : "1234567";
    const std::string message =
        Format("Enter the application's {0} id to open its store page.", Native::IsAndroid() ? "bundle" : "Apple");
    const auto open = [hint](const std::string& id) { DeviceApps::OpenInNativeStore(id.empty() ? hint : id); };
    NativePopups::Input("Open Store Page", message, hint, "Open Store", open, "Cancel", {});
}

}

void DeviceAppsDebugPage::OnStart()
{
    AddButton("Launch Application", LaunchApplication, "LaunchApplication");
    AddButton("Open Store Page", OpenStorePage, "OpenStorePage");
    AddButton("Poll Application", [this] { PollApplication(); }, "PollApplication");
    AddLongText("Polled Applications", [this] { return PolledApplications(); });
}

void DeviceAppsDebugPage::PollApplication()
{
    const auto poll = [this](const std::string& id) {
        if (!id.empty())
            _pollMap.Set(id, DeviceApps::IsInstalled(id));
    };
    NativePopups::Input("Poll Application",
                        "Enter the application's bundle id/package to check if it's installed or not.", ExampleId,
                        "Poll", poll, "Cancel", {});
}

std::string DeviceAppsDebugPage::PolledApplications() const
{
    std::vector<std::string> lines;
    for (const auto& [id, isInstalled] : _pollMap)
        lines.push_back(id + " " +
                        (isInstalled ? ColorUtilities::ToGreen("installed") : ColorUtilities::ToRed("not installed")));
    return Join("\n", lines);
}

}
