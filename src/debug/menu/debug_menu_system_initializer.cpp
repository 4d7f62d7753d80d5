/*
 * Builds the menu and gives it a controller that is always enabled, so OpenMenu shows all tabs.
 */
#include "debug/menu/debug_menu_system_initializer.h"

#include "debug/menu/debug_menu_controller_interface.h"
#include "debug/menu/debug_menu_template.h"

namespace Tumbletile::DebugMenuSystemInitializer
{
namespace
{

class DummyDebugMenuController final : public IDebugMenuController
{
public:
    bool IsEnabled() override { return true; }
};

}

void InitializeBeforeSceneLoad(std::vector<DebugPageType> pageTypes)
{
    // Static, because the menu keeps its address and lives on across scene loads.
    static DummyDebugMenuController controller;
    Instantiate(BuildDebugMenu, std::move(pageTypes))->Initialize(std::make_unique<EngineLoggerImpl>(), controller);
}

}
