/*
 * Shows and hides a covering overlay by switching its object and its group's alpha together, at
 * once or after a delayed fade that ends in the same hiding.
 */
#include "store/purchase/store_loading_screen_controller.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas_group.h"
#include "kit/effects.h"

namespace Tumbletile
{

namespace
{

constexpr float FadeSeconds = 0.5f;

}

void StoreLoadingScreenController::ActivateScreen()
{
    // A fade left from an earlier timed showing would otherwise go on and hide this one.
    _fade.Kill();
    _wiring.cGroup->SetAlpha(1);
    _wiring.loadingScreen->SetActive(true);
}

void StoreLoadingScreenController::DeactivateScreen()
{
    _wiring.loadingScreen->SetActive(false);
    _wiring.cGroup->SetAlpha(0);
}

void StoreLoadingScreenController::ActivateAndAutoDisable(float time)
{
    ActivateScreen();
    // With a time of 2 the overlay stays opaque for 2 seconds and is hidden at 2.5.
    _fade = Tweens::Fade(_wiring.cGroup, 0, FadeSeconds).SetDelay(time).OnComplete([this] { DeactivateScreen(); });
}

Ref<StoreLoadingScreenController> BuildStoreLoadingScreen(Ui::Node parent)
{
    auto root = parent.Child("StoreLoadingScreen");
    auto overlay = Kit::BusyOverlay(root).Named("PurchaseOverlay");
    return root.Add<StoreLoadingScreenController>({.loadingScreen = overlay, .cGroup = overlay.Add<Ui::CanvasGroup>()});
}

}
