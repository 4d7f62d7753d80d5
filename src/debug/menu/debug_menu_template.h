#pragma once

#include "debug/menu/debug_menu_system.h"

namespace Tumbletile
{

/// The closed menu, on a canvas of its own that survives scene loads.
Ref<DebugMenuSystem> BuildDebugMenu(std::vector<DebugPageType> pageTypes);

}
