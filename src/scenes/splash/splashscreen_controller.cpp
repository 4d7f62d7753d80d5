/*
 * Takes the game from the logo to the home scene, by one of two ways. If the terms are already
 * accepted, the services start while the logo shows. If not, the logo gives way to the consent
 * panel, and accepting there starts the services and brings the logo back. Both ways end in
 * `InitializeMainLib`, which hands the splash screen over once the library is ready and the logo
 * has been shown.
 */
#include "scenes/splash/splashscreen_controller.h"

#include "app_core/modules/main_lib_initializer.h"
#include "engine/render/camera.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "metagame/config/game_configuration.h"
#include "metagame/startup/duri_radi_durozav_controller.h"
#include "platform/consent/consent_manager.h"
#include "platform/consent/consent_panel_view.h"
#include "platform/status_bar/status_bar_android.h"
#include "scenes/splash/splashscreen_manager.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

namespace Tumbletile
{

void SplashscreenController::OnCreate()
{
    _ui.consentPanelView->Owner()->SetActive(false);
    _ui.consentPanelView->OnContinueLoading.Add(this, &SplashscreenController::OnTermsAccepted);

    if (DeviceNotchUtility::HasTopNotch())
        StatusBarAndroid::Applier().SetStatusBarVisibility(true).Apply();

    const auto& splashTemplate = GameConfiguration::Get().templates.splashscreenTemplate;
    _splashscreen = Instantiate(splashTemplate, _ui.splashscreenParent->Owner()).As<SplashscreenManager>();
    // `ShowLogo` calls back before it returns, so `_splashscreen` must be assigned first:
    // `OnTitleShown` may hide the logo through it.
    _splashscreen->ShowLogo(*_ui.sceneCamera, [this] { OnTitleShown(); });
    if (ConsentManager::Instance().AreTermsAccepted())
        StartRoutine(InitializeMainLib());
}

void SplashscreenController::OnTitleShown()
{
    _logoShown = true;
    if (ConsentManager::Instance().AreTermsAccepted())
        return;
    _splashscreen->HideLogo();
    _ui.consentPanelView->Owner()->SetActive(true);
}

void SplashscreenController::OnTermsAccepted()
{
    // The handler is removed first, so that the panel can't start the services twice.
    _ui.consentPanelView->OnContinueLoading.Remove(this, &SplashscreenController::OnTermsAccepted);
    _ui.consentPanelView->Owner()->SetActive(false);
    StartRoutine(InitializeMainLib());
    _splashscreen->ShowLogo(*_ui.sceneCamera);
}

Task<> SplashscreenController::InitializeMainLib()
{
    // Puts the start of the services off by a frame, as they are initialized in one go without
    // yielding.
    co_await NextFrame();
    // The library outlives this scene, so it may be initialized already and is then left as it is.
    if (const auto library = MainLibInitializer::Instance(); !library->Initialized())
    {
        library->CollectModules();
        library->Initialize();
    }
    _canMoveToNextScene = true;
    co_await EndOfFrame();

    co_await WaitUntil([this] { return _canMoveToNextScene && _logoShown; });
    DuriRadiDurozavController::Get()->GoToHomeScene(_ui.splashscreenParent, _splashscreen);
}

}
