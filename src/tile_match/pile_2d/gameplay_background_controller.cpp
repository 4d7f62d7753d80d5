/*
 * Shows the configured background picture and keeps its size equal to the camera's world
 * rectangle, or switches its own object off when no picture is set.
 */
#include "tile_match/pile_2d/gameplay_background_controller.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "tile_match/pile_2d/gameplay_configuration.h"

namespace Tumbletile
{

void GameplayBackgroundController::OnCreate()
{
    const Sprite& picture = GameplayConfiguration::Get().gameplayBackground;
    if (!picture)
    {
        // Returning here also skips the resize subscription below, so FitToCamera runs only when
        // there is a picture.
        Owner()->SetActive(false);
        return;
    }
    Show(picture);
    Screen::OnResized().Add(this, &GameplayBackgroundController::FitToCamera);
}

void GameplayBackgroundController::Show(const Sprite& picture)
{
    _wiring.backgroundSpriteRenderer->SetSprite(picture);
    _wiring.backgroundSpriteRenderer->SetEnabled(true);
    // The resize event only reports later changes, so the first size has to be set here.
    FitToCamera();
}

void GameplayBackgroundController::FitToCamera()
{
    _wiring.backgroundSpriteRenderer->SetSize(_wiring.camera->WorldRect().Size());
}

}
