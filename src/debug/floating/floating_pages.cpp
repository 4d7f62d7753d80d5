/*
 * Creates the debug overlays in two groups, one for the meta-game and one for the tile game.
 */
#include "debug/floating/floating_pages.h"

#include "debug/floating/app_time_debug_menu.h"
#include "debug/floating/debug_floating_core.h"
#include "debug/floating/debug_floating_home_buttons.h"
#include "debug/floating/debug_floating_language.h"
#include "debug/floating/mahjong_debug_seed_system.h"
#include "debug/test_device/test_device.h"
#include "engine/scene/template.h"

namespace Tumbletile
{

void BuildMetaGameDebugTools()
{
    Instantiate(BuildAppTimeDebugMenu);
    // The check has to stay below the clock menu: placed above it, the return would also take the
    // clock from devices that are not test devices.
    if (!TestDevice::Instance().IsEnabled())
        return;
    Instantiate(BuildDebugFloatingCore);
    Instantiate(BuildDebugFloatingLanguage);
    Instantiate(BuildDebugFloatingHomeButtons);
}

void BuildTileGameDebugTools()
{
    if (TestDevice::Instance().IsEnabled())
        Instantiate(BuildMahjongDebugSeedSystem);
}

}
