#pragma once

#include "engine/scene/component.h"
#include "runtime/task.h"

namespace Tumbletile
{

class Camera;
class ConsentPanelView;
class SplashscreenManager;

namespace Ui
{
class Canvas;
}

/// Runs the first scene: asks for the terms if need be, starts the services, and hands over to the meta-game.
class SplashscreenController final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Canvas> splashscreenParent;
        Ref<Camera> sceneCamera;
        Ref<ConsentPanelView> consentPanelView;
    };

    explicit SplashscreenController(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnTermsAccepted();
    void OnTitleShown();

    /// Any news of the services' status lets the splash move on.
    void OnStatusChanged(int) { _canMoveToNextScene = true; }

    void OnCreate() override;

private:
    Task<> InitializeMainLib();

    Wiring _ui;
    Ref<SplashscreenManager> _splashscreen;
    bool _canMoveToNextScene = false;
    bool _logoShown = false;
};

}
