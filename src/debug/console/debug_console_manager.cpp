/*
 * Makes the log console and keeps a reference to its popup for the debug page. Initialize does so
 * only on a test device, whereas SetupRequirements can be called directly to skip that check. The
 * page's button then works through the kept reference, and does nothing while that is empty.
 */
#include "debug/console/debug_console_manager.h"

#include "debug/console/in_game_debug_log_manager_custom.h"
#include "debug/console/in_game_debug_popup_custom.h"
#include "debug/console/in_game_log_console_template.h"
#include "debug/test_device/test_device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Tumbletile
{
namespace
{

Ref<InGameDebugPopupCustom>& Popup()
{
    static Ref<InGameDebugPopupCustom> popup;
    return popup;
}

}

Ref<InGameDebugPopupCustom> DebugConsoleManager::LogPopup()
{
    return Popup();
}

void DebugConsoleManager::Initialize()
{
    if (TestDevice::Instance().IsEnabled())
        SetupRequirements();
}

void DebugConsoleManager::SetupRequirements()
{
    // A second call ends here, so there is one console at a time. The console fills this instance
    // itself when it is created.
    if (InGameDebugLogManagerCustom::Instance())
        return;
    const Ref<InGameDebugLogManagerCustom> console = Instantiate(BuildInGameLogConsole);
    console->Owner()->MakePersistent();
    // Inactive children count too, as the popup may be hidden at this point.
    Popup() = console->Owner()->GetInChildren<InGameDebugPopupCustom>(Inactive::Include);
    // The console's own first show, which leaves the popup hidden.
    Popup()->Show();
}

void DebugConsoleDebugMenuPage::OnStart()
{
    AddButton(
        "Show Console Popup",
        [] {
            // Nothing to show where the console was never loaded.
            if (const Ref<InGameDebugPopupCustom> popup = DebugConsoleManager::LogPopup())
                popup->ShowIfHidden();
        },
        "ShowIfHidden");
}

}
