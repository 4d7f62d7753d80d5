/*
 * Shows one offer as a card and carries it from the tap to the collected goods. `SetPieceData` and
 * `SetUpPieceBuyView` fill it, and the machine unlocks it through `SetInteracted` when it is first
 * in the row. A tap goes to the sale's shared purchase, whose success grants the offer before
 * anything is animated. `SuccessBuy` then shows the goods, shrinks the card and leaves the rest of
 * the row to the machine.
 */
#include "store/endless_sale/endless_sale_piece.h"

#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "metagame/hub/data_manager.h"
#include "metagame/palette/dez_challenge_button_style.h"
#include "metagame/rewards/reward_view_template.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/endless_sale/endless_sale_machine.h"
#include "store/purchase/offer_purchase.h"
#include "store/weekly_sale/sale_purchase.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float RewardSize = 130;
constexpr int MostGoodsInARow = 3;

}

// The card starts locked, whatever its slot. The machine unlocks the first one after the whole row
// is made.
void EndlessSalePiece::SetPieceData(int index, Ref<EndlessSaleMachine> endlessMachine,
                                    Ref<EndlessSaleController> controller)
{
    _machine = std::move(endlessMachine);
    _controller = std::move(controller);
    _myIndex = index;
    _ui.lockIcon->SetActive(true);
    _ui.checkMark->SetActive(false);
    _ui.buyButton->Owner()->SetActive(true);
    SetInteracted(false);
}

void EndlessSalePiece::SetInteracted(bool active)
{
    // Kept besides the button's own state, because `OnBuyClicked` tests it again before it buys.
    _isActive = active;
    _ui.buyButton->SetInteractable(active);
    _ui.pieceBG->SetColor(active ? _ui.activeNowColor : _ui.inactiveColor);
    _ui.buttonStyle->ChangeStyle(active ? DezButtonStyle::GreenSmall : DezButtonStyle::GraySmall);
    _ui.lockIcon->SetActive(!active);
}

void EndlessSalePiece::SetUpPieceBuyView(const SaleItem& saleItem, CancellationToken cancellationToken)
{
    _myItem = saleItem;
    const std::size_t goods = saleItem.items.size();
    // Three goods are shown side by side; four or more are replaced by the chest.
    _ui.chestObject->SetActive(goods > MostGoodsInARow);
    _ui.rewardsHolder->Owner()->SetActive(goods <= MostGoodsInARow);
    const Kit::Text free = Localized("dez_sale_puzzle_free", "Free");
    // Not waited for, so the card is filled below whether or not the button is armed yet. The
    // token is cancelled when the row is built anew or the machine is destroyed.
    SalePurchase::ArmWhenReady({this, _ui.buyButton, _ui.buyText, saleItem.productId, free, [this] { OnBuyClicked(); }},
                               std::move(cancellationToken))
        .Forget();

    // Clears the goods of an earlier setup, which would otherwise stand beside the new ones.
    _ui.rewardsHolder->Owner()->DestroyChildren();
    for (const BaseReward& reward : saleItem.items)
        CreateRewardView(Ui::Node(_ui.rewardsHolder->Owner()).Child("Good").Size(RewardSize), reward);
    // Three goods get the narrow padding of 1, one or two get 5. For more the holder is hidden and
    // the padding does not matter.
    if (goods == MostGoodsInARow)
        _ui.horizontalLayoutGroup->SetPadding(Ui::Insets::Symmetric(1, 0));
    else if (goods < MostGoodsInARow)
        _ui.horizontalLayoutGroup->SetPadding(Ui::Insets::Symmetric(5, 0));
}

void EndlessSalePiece::OnBuyClicked()
{
    if (!_isActive)
        return;
    DezAudioManager::Get()->ActionButtonPressed();
    // The goods are granted by the sale, so that a card that is gone by the time the payment clears loses nothing.
    _controller->Purchase()->Buy(_myItem.productId,
                                 [controller = _controller, index = _myIndex, item = _myItem, self = Ref(this)] {
                                     // Granting comes first, as it stores the new place that the
                                     // row's move reads later. The index and the item are copies,
                                     // so this works without the card.
                                     controller->GrantOffer(index, item);
                                     if (self)
                                         self->StartRoutine(self->SuccessBuy());
                                 });
}

Task<> EndlessSalePiece::SuccessBuy()
{
    _ui.buyButton->SetInteractable(false);
    co_await Tweens::Scale(_ui.buyButton->Owner(), 0.9f, 0.1f);
    co_await NextFrame();
    _ui.checkMark->SetActive(true);
    _ui.buyButton->Owner()->SetActive(false);
    co_await NextFrame();

    _floatingRewards.clear();
    for (const BaseReward& reward : _myItem.items)
    {
        const auto view = CreateRewardView(Ui::Node(_ui.collectedRewardHolder->Owner()), reward, RewardSize)->Owner();
        // Noted before the wait, so that `ReleaseResources` finds the view if the row is released
        // in the middle of the animation.
        _floatingRewards.push_back(view);
        view->SetLocalScale(0);
        co_await Tweens::Scale(view, 1.1f, 0.12f);
        // Not waited for: the next good starts to grow while this one settles back to its size.
        Tweens::Scale(view, 1, 0.05f);
    }
    co_await MakeThisZero();
    // Run by the machine and not by this card, because the move destroys the card.
    _machine->StartRoutine(_machine->MoveRestOfPieces(this));
}

// Swells the card, sends the goods off and shrinks it to nothing. The goods are taken out of
// `_floatingRewards` as they leave, so the release that follows does not destroy them in flight.
Task<> EndlessSalePiece::MakeThisZero()
{
    co_await Delay(0.2);
    co_await Tweens::Scale(Owner(), 1.2f, 0.2f);
    // Under the card's holder, so that they stay while the card shrinks.
    SalePurchase::FlyOff(std::exchange(_floatingRewards, {}), Owner()->Parent()).Forget();
    co_await Tweens::Scale(Owner(), 0, 0.1f);
}

// Can be called again without harm, since the list is emptied as it is walked. Views that are
// already gone are skipped.
void EndlessSalePiece::ReleaseResources()
{
    _ui.rewardsHolder->Owner()->DestroyChildren();
    for (const auto& view : std::exchange(_floatingRewards, {}))
    {
        if (view)
            view->Destroy();
    }
}

}
