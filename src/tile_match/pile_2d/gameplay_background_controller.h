#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

class Camera;
class Sprite;
class SpriteRenderer;

/// Fills the camera's view behind the pile with the configured picture, also when the window changes shape.
class GameplayBackgroundController : public Component
{
public:
    struct Wiring
    {
        Ref<SpriteRenderer> backgroundSpriteRenderer;
        Ref<Camera> camera;
    };

    explicit GameplayBackgroundController(Wiring wiring) : _wiring(std::move(wiring)) {}

    void OnCreate() override;

private:
    void Show(const Sprite& picture);
    void FitToCamera();

    Wiring _wiring;
};

}
