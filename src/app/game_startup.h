#pragma once

#include "engine/host/startup.h"

namespace Tumbletile
{

/// The whole game, as the window, the driver and the tests launch it.
Startup GameStartup();

}
