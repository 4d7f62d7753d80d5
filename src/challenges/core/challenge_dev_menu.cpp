/*
 * Slides and fades a debug panel in and out. `OnCreate` puts it in its closed state and connects
 * the two buttons, which then take turns: opening hides the open button, and it returns when the
 * closing slide ends.
 */
#include "challenges/core/challenge_dev_menu.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace Tumbletile
{

namespace
{

constexpr float SlideSeconds = 0.4f;

// Worked out at each call, so it follows the current width: 1080 gives 540.
Vector3 ClosedPosition()
{
    return {static_cast<float>(Screen::Width() / 2), 0, 0};
}

}

void ChallengeDevMenu::Initialise(bool activate)
{
    Owner()->SetActive(activate);
}

void ChallengeDevMenu::OnCreate()
{
    _menu.canvasGroup->SetAlpha(0);
    _menu.canvasGroup->SetInteractable(false);
    _menu.canvasGroup->SetBlocksRaycasts(false);
    _menu.openDevMenuButton->Owner()->SetActive(true);
    _menu.devMenu->SetLocalPosition(ClosedPosition());
    _menu.openDevMenuButton->OnClick.Add(this, &ChallengeDevMenu::OpenDevMenu);
    _menu.closeDevMenuButton->OnClick.Add(this, &ChallengeDevMenu::CloseDevMenu);
}

void ChallengeDevMenu::OpenDevMenu()
{
    // Above the buttons of the other menus.
    Owner()->SetAsLastSibling();
    _menu.openDevMenuButton->Owner()->SetActive(false);
    // Raycasts are caught from the start of the slide, but the controls respond only at its end,
    // so a press on the moving panel neither falls through nor acts.
    _menu.canvasGroup->SetBlocksRaycasts(true);
    Tweens::Fade(_menu.canvasGroup, 1, SlideSeconds);
    Tweens::LocalMove(_menu.devMenu, {}, SlideSeconds).OnComplete([this] { _menu.canvasGroup->SetInteractable(true); });
}

void ChallengeDevMenu::CloseDevMenu()
{
    // The reverse order of opening: controls stop at once, while raycasts stay caught until the
    // panel has gone.
    _menu.canvasGroup->SetInteractable(false);
    Tweens::Fade(_menu.canvasGroup, 0, SlideSeconds);
    Tweens::LocalMove(_menu.devMenu, ClosedPosition(), SlideSeconds).OnComplete([this] {
        _menu.openDevMenuButton->Owner()->SetActive(true);
        _menu.canvasGroup->SetBlocksRaycasts(false);
    });
}

}
