/*
 * Shows the splash picture and fills the start-up bar. `BuildSplashscreen` makes three boards, all
 * hidden, and `ShowLogo` turns on the one that suits the device. The same screen serves twice:
 * `ShowSplashscreenAtOnce` puts up a copy with a camera of its own, which follows the window's
 * size until a scene has loaded.
 */
#include "scenes/splash/splashscreen_manager.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "kit/canvases.h"
#include "kit/kit.h"
#include "platform/native/native.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

// Width over height. A 9:16 screen has 0.5625 and still gets the ordinary board, while 1080 by
// 2340 has about 0.46 and gets the tall one.
constexpr double TallPhoneAspect = 0.56;
constexpr float SecondsForWholeBar = 10;

/// The meadow, with the duck on its path. It has no text, so that the first picture need not wait for the fonts.
Ui::Node BuildBoard(Ui::Node parent, std::string name, float duckSize, float duckHeight)
{
    const Ui::Node board = parent.Child(std::move(name)).Hidden();
    Kit::Background(board, "backgrounds/home");
    Kit::Icon(board, "mascot/duck", duckSize).CenterAt({0.5f, duckHeight});
    return board;
}

}

// Exactly one board is active afterwards. Being a tablet comes before the aspect, so a narrow
// tablet still gets the tablet board. It can be called again at any time, for instance after a
// resize, and it runs the callback before it returns.
void SplashscreenManager::ShowLogo(const Camera& sceneCamera, const std::function<void()>& onTitleShown)
{
    const bool isTablet = Native::IsTablet();
    const bool isTall = sceneCamera.Aspect() <= TallPhoneAspect;
    _ui.iPadBoard->SetActive(isTablet);
    _ui.iPhoneBoard->SetActive(!isTablet && !isTall);
    _ui.iPhoneXBoard->SetActive(!isTablet && isTall);
    _ui.logoParent->SetActive(true);
    if (onTitleShown)
        onTitleShown();
}

void SplashscreenManager::HideLogo()
{
    _ui.logoParent->SetActive(false);
}

void SplashscreenManager::ShowProgressBar()
{
    _ui.progressBarParent->SetActive(true);
}

// The fill's tween is ended first, so that it doesn't run on behind a hidden bar.
void SplashscreenManager::HideProgressBar()
{
    Tweens::Kill(_ui.progressBarImage);
    _ui.progressBarParent->SetActive(false);
}

void SplashscreenManager::UpdateProgressBar(float percentage)
{
    // The last step may still be running, so the bar jumps to that step's end before the new one
    // begins.
    _ui.progressBarImage->SetFillAmount(_lastTargetPercentage);
    Tweens::Kill(_ui.progressBarImage);
    // The time follows the distance, which keeps the speed even: from 0.3 to 0.5 takes 0.2 of ten
    // seconds, that is two.
    Tweens::FillAmount(_ui.progressBarImage, percentage, (percentage - _lastTargetPercentage) * SecondsForWholeBar);
    _lastTargetPercentage = percentage;
}

Ref<SceneObject> ShowSplashscreenAtOnce()
{
    const auto root = SceneObject::Create("FirstPicture");
    // `ShowLogo` reads the aspect from a camera, and no scene has supplied one yet.
    const Ref<Camera> camera = SceneObject::Create("FirstPictureCamera", root)->Add<Camera>();
    const Ref<SplashscreenManager> splash =
        BuildSplashscreen(Kit::Canvas("FirstPictureCanvas", Kit::Layer::Pages, root));
    splash->ShowLogo(*camera);
    // It may be built before the window is made, for the size asked for, and the window come out another shape.
    Screen::OnResized().Add(root, [splash, camera] { splash->ShowLogo(*camera); });
    // Whichever scene loads first ends the picture, and the camera and canvas go with their root.
    Scenes::OnLoaded().Add(root, [root](const std::string&, LoadMode) { root->Destroy(); });
    return root;
}

Ref<SplashscreenManager> BuildSplashscreen(Ui::Node parent)
{
    const Ui::Node root = parent.Child("Splashscreen");
    const Ui::Node phone = BuildBoard(root, "PhoneBoard", 460, 0.32f);
    const Ui::Node tallPhone = BuildBoard(root, "TallPhoneBoard", 520, 0.33f);
    const Ui::Node tablet = BuildBoard(root, "TabletBoard", 480, 0.3f);
    const Ui::Node logo = root.Icon(Sprite::Load("logo")).Named("Logo").Size(900, 660).CenterAt({0.5f, 0.7f});

    // Only the bar keeps to the safe area. The boards and the logo are laid out on the whole root.
    const Kit::BarParts bar = Kit::ProgressBar(Kit::SafeArea(root), Tone::Gold, 72);
    bar.Named("LoadingBar").Width(720).At(Anchor::Bottom, {0, 170}).Hidden();
    return root.Add<SplashscreenManager>({
        .logoParent = logo,
        .iPhoneBoard = phone,
        .iPhoneXBoard = tallPhone,
        .iPadBoard = tablet,
        .progressBarParent = bar,
        .progressBarImage = bar.fill,
    });
}

}
