/*
 * Assembles the startup description; the splash picture is handed over as a function, while the
 * three sets of hooks are built here.
 */
#include "app/game_startup.h"

#include "app/startup/phases.h"
#include "scenes/scene_names.h"
#include "scenes/splash/splashscreen_manager.h"

namespace Tumbletile
{

Startup GameStartup()
{
    return {
        .firstPicture = ShowSplashscreenAtOnce,
        .afterProgramLoad = HooksAfterProgramLoad(),
        .beforeFirstScene = HooksBeforeFirstScene(),
        .firstScene = SceneNames::Splash,
        .afterFirstScene = HooksAfterFirstScene(),
    };
}

}
