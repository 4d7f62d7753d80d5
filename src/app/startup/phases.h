#pragma once

#include "engine/host/startup.h"

namespace Tumbletile
{

/// The game's start-up hooks, one to a line, in the order in which they run. Nothing starts itself in any other way.
Startup::Hooks HooksAfterProgramLoad();
Startup::Hooks HooksBeforeFirstScene();
Startup::Hooks HooksAfterFirstScene();

}
