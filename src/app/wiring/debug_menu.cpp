#include "app/wiring/debug_menu.h"

#include "debug/menu/debug_menu_system_initializer.h"
#include "debug/test_device/debug_device_debug_menu_page.h"

namespace Tumbletile
{

void CreateDebugMenu()
{
    // The menu sorts its tabs itself.
    DebugMenuSystemInitializer::InitializeBeforeSceneLoad({
        DebugPageType::Of<DebugDeviceDebugMenuPage>(),
    });
}

}
