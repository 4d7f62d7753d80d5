#include "app/startup/phases.h"

#include "app/scenes/game_scenes.h"

namespace Tumbletile
{

Startup::Hooks HooksAfterProgramLoad()
{
    Startup::Hooks hooks;

    // What everything else looks up: scenes and data assets.
    hooks.push_back(RegisterScenes);

    // The main thread, then the test device and the log's filter, before any bus exists.

    // The buses.

    // Migrations of stored data.

    return hooks;
}

}
