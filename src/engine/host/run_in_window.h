#pragma once

#include "engine/host/launch_options.h"
#include "engine/host/startup.h"

namespace Tumbletile
{

/// Launches a program in a window and runs it on the real clock, until the window is closed or a signal arrives.
/// Throws, with a line fit for the player, when it cannot start or its last save fails.
void RunInWindow(const LaunchOptions& options, const Startup& startup);

}
