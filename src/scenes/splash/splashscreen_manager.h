#pragma once

#include "engine/scene/component.h"
#include "metagame/startup/progress_bar_holder.h"

#include <functional>

namespace Tumbletile
{

class Camera;

namespace Ui
{
class Image;
class Node;
}

/// The splash screen: the logo on a board of the device's shape, and start-up's progress bar.
class SplashscreenManager final : public Component, public IProgressBarHolder
{
public:
    struct Wiring
    {
        Ref<SceneObject> logoParent;
        Ref<SceneObject> iPhoneBoard;
        Ref<SceneObject> iPhoneXBoard;
        Ref<SceneObject> iPadBoard;
        Ref<SceneObject> progressBarParent;
        Ref<Ui::Image> progressBarImage;
    };

    explicit SplashscreenManager(Wiring wiring) : _ui(std::move(wiring)) {}

    void ShowLogo(const Camera& sceneCamera, const std::function<void()>& onTitleShown = {});
    void HideLogo();

    void ShowProgressBar() override;
    void HideProgressBar() override;
    void UpdateProgressBar(float percentage) override;

private:
    Wiring _ui;
    float _lastTargetPercentage = 0;
};

Ref<SplashscreenManager> BuildSplashscreen(Ui::Node parent);

/// The splash screen as it first shows, on a canvas of its own outside every scene, for the window to show before the
/// game starts up. It goes when the first scene loads, which shows the same. Returns its root.
Ref<SceneObject> ShowSplashscreenAtOnce();

}
