#include "app/wiring/debug_menu.h"

#include "debug/menu/debug_menu_system_initializer.h"
#include "debug/pages/event_manager_debug_menu.h"
#include "debug/pages/native_popups_debug_page.h"
#include "debug/test_device/debug_device_debug_menu_page.h"

namespace Tumbletile
{

void CreateDebugMenu()
{
    // The menu sorts its tabs itself.
    DebugMenuSystemInitializer::InitializeBeforeSceneLoad({
        DebugPageType::Of<DebugDeviceDebugMenuPage>(),
        DebugPageType::Of<EventManagerDebugMenu>(),
        DebugPageType::Of<NativePopupsDebugPage>(),
    });
}

}
