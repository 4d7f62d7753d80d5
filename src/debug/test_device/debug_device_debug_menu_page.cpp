/*
 * Shows the device id with buttons that log or copy it, and a toggle that stores the preference
 * TestDevice reads when it is constructed. The present session therefore keeps its answer.
 */
#include "debug/test_device/debug_device_debug_menu_page.h"

#include "debug/menu/debug_menu_system.h"
#include "debug/test_device/test_device.h"
#include "device/system_info.h"
#include "engine/storage/prefs.h"
#include "foundation/utilities/color_utilities.h"
#include "foundation/utilities/string_extensions.h"

namespace Tumbletile
{
namespace
{

using Device::SystemInfo::DeviceUniqueIdentifier;

void PrintId()
{
    Log::Info("Device Unique Id: " + DeviceUniqueIdentifier());
}

void CopyId()
{
    CopyToClipboard(DeviceUniqueIdentifier());
}

void SetDebugDisabled(bool disabled)
{
    // TestDevice compares with exactly 1, so 0 lets its other tests decide again at the next
    // launch.
    Prefs::SetInt(TestDevice::DebugDisabledKey, disabled ? 1 : 0);
    Prefs::Save();
}

}

void DebugDeviceDebugMenuPage::OnStart()
{
    AddLongText("Unique Device Id", DeviceUniqueIdentifier());
    AddButton("Print Id in logs", PrintId, "PrintId");
    AddButton("Copy Id to Clipboard", CopyId, "CopyId");
    AddToggle("Disable Debug", false, SetDebugDisabled);
    // The number comes from the menu's own constant, so the text follows it.
    const std::string wayBack = Format("To re-enable the debug menu, tap on the version text {0} times.",
                                       DebugMenuSystem::ProductionBuildAttemptsCount);
    AddText(ColorUtilities::ToRed(wayBack), "");
}

}
