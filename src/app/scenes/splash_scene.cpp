/*
 * Sets up the first scene: the service library's initializer, the meta-game, and a splash
 * controller that gets its canvas, camera and consent panel.
 */
#include "app/scenes/game_scenes.h"

#include "app/wiring/metagame_core.h"
#include "app/wiring/service_library.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "kit/canvases.h"
#include "platform/consent/consent_panel_view.h"
#include "scenes/splash/splashscreen_controller.h"

namespace Tumbletile
{

void BuildSplashScene()
{
    // Made with initializeOnAwake off, so adding the object is not what starts the service
    // modules.
    BuildMainLibInitializer();
    BuildMetaGame();

    const auto root = SceneObject::Create("SplashScene");
    root->Add<SplashscreenController>({
        .splashscreenParent = Kit::Canvas("SplashCanvas", Kit::Layer::Pages),
        .sceneCamera = SceneObject::Create("SplashCamera", root)->Add<Camera>(),
        .consentPanelView = BuildConsentPanelView(Kit::Canvas("ConsentCanvas", Kit::Layer::Popups)),
    });
}

}
