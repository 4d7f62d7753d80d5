#include "debug/pages/info_page.h"

#include "app_core/backend/firebase_installations.h"
#include "app_core/modules/library_version.h"
#include "debug/build_number.h"
#include "debug/build_options.h"
#include "debug/frame_monitor/frame_monitor_manager_extension.h"
#include "debug/frame_monitor/frame_monitor_template.h"
#include "debug/pages/module_report.h"
#include "device/system_info.h"
#include "engine/host/application.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"
#include "foundation/utilities/ui_utilities.h"
#include "platform/native/native.h"
#include "platform/native/native_android.h"
#include "platform/native_popups/native_popups.h"

namespace Tumbletile
{
namespace
{

using ColorUtilities::ToGray;
using UiUtilities::AppendValue;
using ModuleType = Device::FrameMonitorManager::ModuleType;
using ModuleState = Device::FrameMonitorManager::ModuleState;

std::string InfoLines()
{
    std::string text;
    AppendValue(text, "Company Name ", Application::CompanyName());
    AppendValue(text, "Product Name ", Application::ProductName());
    AppendValue(text, "Identifier ", Application::Identifier());
    AppendValue(text, "Version ", Application::Version());
    AppendValue(text, "Build Number", BuildNumber::GetBuildNumber());
    AppendValue(text, "BuildGUID", BuildNumber::GetBuildGuid());
    AppendValue(text, "Build Options", Join(", ", BuildOptions::GetBuildOptions()));
    AppendValue(text, "System Language ", LanguageName(Application::Language()));
    AppendValue(text, "Device Name ", Device::SystemInfo::DeviceName());
    AppendValue(text, "Device Model ", Device::SystemInfo::DeviceModel());
    AppendValue(text, "Native.DeviceModel ", Native::DeviceModel());
    AppendValue(text, "Operating System ", Device::SystemInfo::OperatingSystem());
    AppendValue(text, "Engine Version ", Application::EngineVersion());
    AppendValue(text, "Screen DPI", Screen::Dpi());
    AppendValue(text, "Os version ", NativeAndroid::GetDeviceOsVersion());
    return ToGray(text);
}

std::string FirebaseLines()
{
    std::string text;
    AppendValue(text, "Firebase Token", FirebaseInstallations::Instance().Token());
    AppendValue(text, "Firebase Id", FirebaseInstallations::Instance().Id());
    return ToGray(text);
}

std::string FirebaseText()
{
    const FirebaseInstallations& installation = FirebaseInstallations::Instance();
    return Format("Firebase Token: \n{0}\n\nFirebase Id:\n{1}\n", installation.Token(), installation.Id());
}

void EmailFirebaseInfo()
{
    const std::string subject =
        Format("Firebase info for {0} v{1}", Application::ProductName(), Application::Version());
    if (!Native::OpenNativeEmailComposer(BuildOptions::TesterAddress, subject, FirebaseText()))
        NativePopups::Notify("Error", "No email composer", "Close");
}

void LogFirebaseInfo()
{
    Debug::Log(FirebaseText());
}

}

void InfoPage::OnStart()
{
    AddProfilerToggle("FPS Profiler", ModuleType::Fps);
    AddProfilerToggle("RAM Profiler", ModuleType::Ram);
    AddProfilerToggle("Audio Profiler", ModuleType::Audio);
    AddProfilerToggle("Advance Profiler", ModuleType::Advanced);
    AddLongText("", ToGray("ML Version: , " + Versioning::Version::Get()));
    AddState("Modules State:", ModuleReport::GetMainLibStatusColor);
    AddLongText("", InfoLines());
    AddLongText("", FirebaseLines);
    AddButton("Email Firebase Info", EmailFirebaseInfo, "EmailFirebaseInfo");
    AddButton("Log Firebase Info", LogFirebaseInfo, "LogFirebaseInfo");
}

void InfoPage::AddProfilerToggle(std::string label, ModuleType moduleType)
{
    AddToggle(std::move(label), false, [=, this](bool value) { FrameMonitorProfilersController(moduleType, value); });
}

void InfoPage::FrameMonitorProfilersController(ModuleType moduleType, bool value)
{
    using namespace FrameMonitorManagerExtension;
    if (!_frameMonitor)
        _frameMonitor = Instantiate(BuildFrameMonitor);
    ChangeModuleState(*_frameMonitor, moduleType, value ? ModuleState::Full : ModuleState::Off);
    if (AreAllModuleTypeDisabled(*_frameMonitor))
        std::exchange(_frameMonitor, {})->Owner()->Destroy();
}

}
