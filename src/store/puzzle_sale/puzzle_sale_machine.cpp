/*
 * Shows how far the puzzle has come and grants the coins for completing it. SetCheckPoints is the
 * way in: it takes the number of bought pieces, brings marks, bar and board into line with it, and
 * at the full count goes on to WinPuzzle, which opens the prize and calls ClaimPrize. The
 * completed flag in the sale's record keeps the grant to one time, however often the full count is
 * reported.
 */
#include "store/puzzle_sale/puzzle_sale_machine.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "metagame/hub/data_manager.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_creator.h"

namespace Tumbletile
{

void PuzzleSaleCheckPoint::SetClaimed(bool claimed) const
{
    _ui.claimedObj->SetActive(claimed);
    _ui.unclaimedObj->SetActive(!claimed);
}

void PuzzleSaleBigCoinReward::OnCreate()
{
    _ui.canvasGroup->SetAlpha(0);
    _ui.canvasGroup->SetInteractable(false);
    _ui.canvasGroup->SetBlocksRaycasts(false);
    _ui.confirmButton->OnClick.Add(this, &PuzzleSaleBigCoinReward::OnConfirm);
}

void PuzzleSaleBigCoinReward::ShowReward() const
{
    const auto group = _ui.canvasGroup;
    // Taps are caught from the start, so none reaches the board while the circle grows; the button
    // itself works only once the 0.4 second growth ends.
    group->SetBlocksRaycasts(true);
    _ui.circleHolder->SetLocalScale(0);
    Tweens::Fade(group, 1, 0.1f);
    Tweens::Scale(_ui.circleHolder, 1, 0.4f).OnComplete([group] { group->SetInteractable(true); });
}

void PuzzleSaleBigCoinReward::OnConfirm() const
{
    const auto group = _ui.canvasGroup;
    // Switched off first, so that a second tap cannot start the closing again. Taps stay caught
    // until the fade is over.
    group->SetInteractable(false);
    Tweens::Scale(_ui.circleHolder, 0, 0.2f);
    Tweens::Fade(group, 0, 0.3f).OnComplete([group] { group->SetBlocksRaycasts(false); });
}

// Whatever the name says, this is the list ClaimPrize really grants. It is built anew on each
// call.
RewardList PuzzleSaleMachine::fakeList()
{
    return {BaseReward::Counted("coins", PrizeCoins)};
}

void PuzzleSaleMachine::SetCheckPoints(int piecesClaimed)
{
    for (std::size_t index = 0; index < _ui.checkPoints.size(); ++index)
        _ui.checkPoints[index]->SetClaimed(static_cast<int>(index) < piecesClaimed);
    // The division is done in float: 3 of 4 pieces fill the bar to 0.75, where the third mark
    // stands.
    Tweens::FillAmount(_ui.sliderFill, static_cast<float>(piecesClaimed) / Pieces, 0.2f);
    if (piecesClaimed > 0)
    {
        for (int index = 0; index < piecesClaimed; ++index)
            _ui.jigsawCreator->PlacePiece(index);
        if (piecesClaimed >= Pieces)
            WinPuzzle();
    }
    _ui.jigsawCreator->UpdatePiecesBuyButton();
}

bool PuzzleSaleMachine::ClaimPrize() const
{
    const auto record = PuzzleSaleDataManager::Get();
    if (record->GetIsCompleted())
        return false;
    // The flag is set before the coins are given, so a further call returns false above and grants
    // nothing.
    record->SetIsCompleted(true);
    DataManager::Get()->UpdateUserInventoryFromRewards(fakeList(), false);
    PuzzleSaleController::Get()->CacheReceivedRewards(fakeList());
    return true;
}

void PuzzleSaleMachine::WinPuzzle() const
{
    _ui.coinsReward->ShowReward();
    ClaimPrize();
    // Calling back() on an empty vector is undefined, hence the check.
    if (!_ui.checkPoints.empty())
        _ui.checkPoints.back()->SetClaimed(true);
    PuzzleSaleController::Get()->DisableButtonsOnScreen();
}

}
