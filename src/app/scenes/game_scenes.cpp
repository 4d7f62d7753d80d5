/*
 * Links each scene name to its builder function, which is passed on without being called, so
 * registering builds nothing.
 */
#include "app/scenes/game_scenes.h"

#include "engine/scene/scenes.h"
#include "scenes/scene_names.h"

namespace Tumbletile
{

void RegisterScenes()
{
    Scenes::Register(SceneNames::Splash, BuildSplashScene);
    Scenes::Register(SceneNames::Home, BuildHomeScene);
    Scenes::Register(SceneNames::Gameplay, BuildGameplayScene);
    Scenes::Register(SceneNames::Tester, BuildTesterScene);
}

}
