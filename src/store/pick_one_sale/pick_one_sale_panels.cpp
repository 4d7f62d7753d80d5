/*
 * Shows the pick-one sale's panels and marks the player as joined whenever one of them opens. Both
 * panels go through `JoinSale`, which updates the record before it enables the buttons. The main
 * panel also fades its offers in and out, and lets them take taps only once they have fully
 * appeared.
 */
#include "store/pick_one_sale/pick_one_sale_panels.h"

#include "challenges/core/challenge_data_manager.h"
#include "engine/render/screen.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "metagame/clock/app_time.h"
#include "store/pick_one_sale/pick_one_sale_controller.h"

namespace Tumbletile
{

namespace
{

constexpr float OffersFadeDuration = 0.5f;

/// Clears the first-time flag, notes when the player joined, and switches the sale's buttons on.
void JoinSale(BaseChallengeController& sale)
{
    const auto& record = sale.GetDataManager();
    record->SetFirstTimeShowing(false);
    record->SetLastTimeTokenCollected(BaseChallengeController::GetAppTime().CurrentDateTime().Ticks());
    sale.EnableButtonsOnScreen(false);
}

}

void PickOneSaleViewActivator::SetUp()
{
    JoinSale(*_challengeController);
}

void PickOneSaleViewActivator::OnShow()
{
    SetUp();
    ChallengeActivatorPanel::OnShow();
}

void PickOneSaleViewMain::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    ChallengeMainPanel::Initialise(std::move(baseChallenge));
    MoveCoinImageToBottom();
    if (_closeButton)
    {
        // Removes the handlers registered under `this`, so that the one added next is the panel's
        // only answer to the button.
        _closeButton->OnClick.RemoveAll(this);
        _closeButton->OnClick.Add(this, [this] {
            OnClose(false, [group = _ui.offersCanvasGroups] {
                // Taps are refused from the start of the fade, so that no offer can be bought
                // while the panel closes.
                group->SetInteractable(false);
                Tweens::Fade(group, 0, OffersFadeDuration);
            });
        });
    }
}

// Converts the safe area's inset from screen pixels to canvas units: an inset of 60 at a scale of
// 2 takes 30 off the y position. It shifts from the current position, so a second call would shift
// the image again.
void PickOneSaleViewMain::MoveCoinImageToBottom() const
{
    const float inset = Screen::SafeArea().y;
    const auto canvas = _ui.bottomCoinsImage->GetInParent<Ui::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    if (inset <= 0 || scale <= 0)
        return;
    Ui::RectTransform& rect = Ui::RectTransform::Of(*_ui.bottomCoinsImage);
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vector2{0, inset / scale});
}

void PickOneSaleViewMain::SetUp() const
{
    JoinSale(*_challengeController);
}

void PickOneSaleViewMain::OnShow(Callback)
{
    SetUp();
    const auto group = _ui.offersCanvasGroups;
    group->SetAlpha(0);
    group->SetInteractable(false);
    OpenAsPopup(
        [group] { Tweens::Fade(group, 1, OffersFadeDuration).OnComplete([group] { group->SetInteractable(true); }); });
}

}
