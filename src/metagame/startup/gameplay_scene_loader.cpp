/*
 * Loads the named scene beside the current one, listening before it asks, and passes on only that
 * scene's notice.
 */
#include "metagame/startup/gameplay_scene_loader.h"

#include "engine/scene/scenes.h"

namespace Tumbletile
{

void GameplaySceneLoader::OnStart()
{
    Scenes::OnLoaded().Add(this, [this](const std::string& name, LoadMode) {
        if (name == _gameplaySceneName)
            GameplaySceneLoadedEvent.Invoke();
    });
    Scenes::Load(_gameplaySceneName, LoadMode::Additive).Forget();
}

}
