#pragma once

#include "debug/menu/debug_page_type.h"

namespace Tumbletile::DebugMenuSystemInitializer
{

/// Start-up hook: makes the menu, which logs to the engine and shows all pages until it is given a real controller.
void InitializeBeforeSceneLoad(std::vector<DebugPageType> pageTypes);

}
