#pragma once

#include "engine/scene/component.h"
#include "foundation/events/game_event.h"

namespace Tumbletile
{

/// Loads a scene beside its own on its first frame, for a host that has no start-up controller to do so.
class GameplaySceneLoader final : public Component
{
public:
    explicit GameplaySceneLoader(std::string gameplaySceneName) : _gameplaySceneName(std::move(gameplaySceneName)) {}

    /// Raised each time that scene has loaded.
    SimpleEvent GameplaySceneLoadedEvent;

    void OnStart() override;

private:
    std::string _gameplaySceneName;
};

}
