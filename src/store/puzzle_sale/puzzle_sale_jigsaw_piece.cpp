/*
 * Shows one piece of the puzzle: its offer and buy button while unclaimed, its part of the week's
 * picture once claimed. SetPieceData gives it its place and SetUpPieceBuyView its offer, and the
 * lock follows from comparing its number with the stored count. A tap starts the purchase, whose
 * callback first grants the goods through the controller and then starts the show, in which the
 * goods fly off, the piece flips and the bar moves on.
 */
#include "store/puzzle_sale/puzzle_sale_jigsaw_piece.h"

#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/labels.h"
#include "metagame/palette/dez_challenge_button_style.h"
#include "metagame/rewards/reward_view_template.h"
#include "store/purchase/offer_purchase.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_sprite_controller.h"
#include "store/puzzle_sale/puzzle_sale_machine.h"
#include "store/puzzle_sale/puzzle_sale_week_loader.h"
#include "store/weekly_sale/sale_purchase.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float RewardSize = 100;

// Judges by the first content alone. An empty reward is not coins, and First() is not called on
// it.
bool IsCoins(const BaseReward& reward)
{
    return !reward.rewardContents.empty() && reward.First().itemIdToReward.itemId == "coins";
}

/// Shows the blocker until the purchase's show ends, however it ends.
struct BlockWhile
{
    explicit BlockWhile(Ref<PuzzleSaleController> controller) : controller(std::move(controller))
    {
        this->controller->BlockGame(true);
    }
    // A copy's destructor would lift the block while the original still needs it.
    BlockWhile(const BlockWhile&) = delete;
    BlockWhile& operator=(const BlockWhile&) = delete;
    ~BlockWhile()
    {
        // The sale may be gone by the time the show ends.
        if (controller)
            controller->BlockGame(false);
    }

    Ref<PuzzleSaleController> controller;
};

}

void PuzzleSaleJigsawPiece::SetPieceData(Piece pieceData, int puzzleSize, int index, Ref<PuzzleSaleMachine> machine,
                                         Ref<PuzzleSaleController> controller)
{
    _machine = std::move(machine);
    _controller = std::move(controller);
    _piece = std::move(pieceData);
    // Counts from 1, as the sale does: index 0 becomes piece 1, the one on offer while none is
    // claimed.
    _myIndex = index + 1;
    // The three layers take the same cell and mask, so that they stand for the same piece of the
    // board.
    for (const auto& layer : {_ui.jigsawPieceBackgroundController, _ui.jigsawPieceBackgroundFadedController,
                              _ui.jigsawPieceForegroundController})
        layer->SetPuzzlePiece(puzzleSize, _piece.X, _piece.Y, _piece.MaskIndex.x, _piece.MaskIndex.y);
    // A name of its own for each place, which the buying order gives.
    _ui.buyButton->Owner()->SetName("PuzzleSaleBuy" + ToText(_myIndex));
    CheckInteracted();
    UpdateMyFace().Forget();
}

void PuzzleSaleJigsawPiece::SetUpPieceBuyView(const PuzzleSaleSaleItem& saleItem, CancellationToken cancellationToken)
{
    // Kept for the tap and the show, which run after this call has returned.
    _myItem = saleItem;
    _ui.discountIcon->SetActive(saleItem.isDiscounted);
    Kit::SetText(_ui.discountText, Localized("puzzle_sale_discount", "{0}%\nOFF").With(saleItem.discountAmount));
    const Kit::Text free = Localized("dez_sale_puzzle_free", "Free");
    // Not awaited, so the rest of the view is filled in meanwhile. The board cancels the token
    // when it is rebuilt or destroyed, and the wait for a piece that is no longer wanted can end.
    SalePurchase::ArmWhenReady({this, _ui.buyButton, _ui.buyText, saleItem.productId, free, [this] { OnBuyClicked(); }},
                               std::move(cancellationToken))
        .Forget();

    _ui.rewardsHolder->Owner()->DestroyChildren();
    // Hidden until a coins reward turns up, so an offer without coins shows no amount.
    _ui.coinText->Owner()->Parent()->SetActive(false);
    for (const BaseReward& reward : saleItem.items)
    {
        if (IsCoins(reward))
        {
            _ui.coinText->SetText(ToText(reward.First().rewardAmount));
            _ui.coinText->Owner()->Parent()->SetActive(true);
        }
        else
            CreateRewardView(Ui::Node(_ui.rewardsHolder->Owner()).Child("Good").Size(RewardSize), reward);
    }
}

void PuzzleSaleJigsawPiece::CheckInteracted()
{
    // With 1 claimed, piece 2 is open and pieces 3 and 4 are locked. Piece 1 counts as unlocked
    // too, though it is bought; OnBuyClicked turns such a tap away.
    const bool locked = _myIndex > PuzzleSaleDataManager::Get()->GetPiecesClaimed() + 1;
    _ui.buyButton->SetInteractable(!locked);
    _ui.jigsawPieceBackgroundController->SetOutlineAlpha(locked ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0});
    _ui.jigsawPieceBackgroundController->SetInnerColorBG(locked ? _ui.unclaimedLockedPieceColor
                                                                : _ui.unclaimedUnlockedPieceColor);
    _ui.jigsawPieceBackgroundFadedController->Owner()->SetActive(locked);
    _ui.lockIcon->SetActive(locked);
    _ui.buttonStyle->ChangeStyle(locked ? DezButtonStyle::GraySmall : DezButtonStyle::GreenSmall);
}

void PuzzleSaleJigsawPiece::SetThisClaimed(bool claimed) const
{
    _ui.unclaimedView->SetActive(!claimed);
    _ui.claimedView->SetActive(claimed);
    // The show fades this group to 0, so an offer that is shown again needs its alpha back.
    if (!claimed)
        _ui.unclaimedCanvasGroup->SetAlpha(1);
}

Task<> PuzzleSaleJigsawPiece::UpdateMyFace()
{
    const auto loader = PuzzleSaleWeekLoader::Instance();
    const Sprite picture = co_await loader->GetWeeklySprite();
    // Checked after the wait, as the layer may be gone when the picture arrives.
    if (_ui.jigsawPieceForegroundController)
        _ui.jigsawPieceForegroundController->ChangeSprite(picture);
}

// Reads the record at the tap, because the button's state is only as fresh as the last
// CheckInteracted. With 2 claimed, piece 3 alone goes on to the purchase.
void PuzzleSaleJigsawPiece::OnBuyClicked()
{
    // Only the next piece can be bought.
    if (_myIndex != PuzzleSaleDataManager::Get()->GetPiecesClaimed() + 1)
        return;
    DezAudioManager::Get()->ActionButtonPressed();
    // The sale grants the goods, so that a piece that is gone by the time the payment clears loses nothing.
    _controller->Purchase()->Buy(_myItem.productId,
                                 [controller = _controller, number = _myIndex, item = _myItem, self = Ref(this)] {
                                     // Stores the new count before the show starts, so a game
                                     // closed during the show keeps the piece.
                                     controller->GrantPiece(number, item);
                                     if (self)
                                         self->StartRoutine(self->SuccessBuy());
                                 });
}

Task<> PuzzleSaleJigsawPiece::SuccessBuy()
{
    const BlockWhile block(_controller);
    // CheckInteracted counts a bought piece as unlocked, so the button is switched off by hand.
    _ui.buyButton->SetInteractable(false);
    co_await Tweens::Scale(_ui.buyButton->Owner(), 0.9f, 0.15f);
    co_await Tweens::Scale(_ui.buyButton->Owner(), 1, 0.07f);
    co_await NextFrame();

    _floatingRewards.clear();
    for (const BaseReward& reward : _myItem.items)
    {
        if (IsCoins(reward))
            continue;
        const auto view = CreateRewardView(Ui::Node(_ui.collectedRewardsHolder->Owner()), reward, RewardSize)->Owner();
        // Listed before the next wait, so that ReleaseResources can destroy the view if the board
        // is rebuilt during the show.
        _floatingRewards.push_back(view);
        view->SetLocalScale(0);
        // Awaited, so the goods pop up one after another. The settling to 1.2 is not, and runs
        // while the next view grows.
        co_await Tweens::Scale(view, 1.3f, 0.12f);
        Tweens::Scale(view, 1.2f, 0.05f);
    }
    co_await Tweens::Fade(_ui.unclaimedCanvasGroup, 0, 0.4f);
    // Above the board.
    co_await SalePurchase::FlyOff(std::exchange(_floatingRewards, {}), Owner());
    co_await FlipThis();
    // The bar moves only after the flip. The number is the count that includes this piece, so the
    // second piece sets 2.
    _machine->SetCheckPoints(_myIndex);
}

Task<> PuzzleSaleJigsawPiece::FlipThis()
{
    // Turned about its upright axis: narrowed to nothing, and widened again with the picture's face.
    co_await Tweens::Scale(_ui.flippable, Vector3{0.02f, 1, 1}, 0.15f).SetEase(Ease::Linear);
    // The faces change places while the piece has 0.02 of its width, where the swap is hardly
    // seen.
    _ui.claimedView->SetActive(true);
    _ui.unclaimedView->SetActive(false);
    co_await Tweens::Scale(_ui.flippable, Vector3{1, 1, 1}, 0.15f).SetEase(Ease::Linear);
}

// Destroys the goods on display and those still popping up. Views handed to FlyOff have left the
// list by then and are not touched here. The piece itself is left for the caller to destroy.
void PuzzleSaleJigsawPiece::ReleaseResources()
{
    _ui.rewardsHolder->Owner()->DestroyChildren();
    for (const auto& view : std::exchange(_floatingRewards, {}))
    {
        if (view)
            view->Destroy();
    }
}

}
