#include "app/game_startup.h"

#include "app/startup/phases.h"
#include "scenes/scene_names.h"

namespace Tumbletile
{

Startup GameStartup()
{
    return {
        .afterProgramLoad = HooksAfterProgramLoad(),
        .beforeFirstScene = HooksBeforeFirstScene(),
        .firstScene = SceneNames::Splash,
        .afterFirstScene = HooksAfterFirstScene(),
    };
}

}
