#pragma once

#include "challenges/core/sale_item.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "runtime/cancellation.h"
#include "store/puzzle_sale/puzzle_sale_shapes.h"

namespace Tumbletile
{

class DEZChallengeButtonStyle;
class PuzzleSaleController;
class PuzzleSaleJigsawSpriteController;
class PuzzleSaleMachine;

namespace Ui
{
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}

/// One piece of the puzzle sale's board, with one offer on its back. Pieces are bought in order; a bought one turns
/// over to show its part of the week's picture, and its goods fly out of it.
class PuzzleSaleJigsawPiece final : public Component
{
public:
    static constexpr const char* StoreType = "puzzle_sale";

    struct Wiring
    {
        Ref<Ui::RectTransform> collectedRewardsHolder;
        Ref<SceneObject> flippable;
        Ref<Ui::CanvasGroup> unclaimedCanvasGroup;
        Ref<SceneObject> unclaimedView;
        Ref<SceneObject> claimedView;
        Ref<PuzzleSaleJigsawSpriteController> jigsawPieceBackgroundController;
        Ref<PuzzleSaleJigsawSpriteController> jigsawPieceBackgroundFadedController;
        Ref<PuzzleSaleJigsawSpriteController> jigsawPieceForegroundController;
        Ref<Ui::RectTransform> rewardsHolder;
        Ref<Ui::Button> buyButton;
        Ref<Ui::Label> buyText;
        Ref<Ui::Label> coinText;
        Ref<SceneObject> discountIcon;
        Ref<Ui::Label> discountText;
        Ref<SceneObject> lockIcon;
        Ref<DEZChallengeButtonStyle> buttonStyle;
        Color unclaimedUnlockedPieceColor;
        Color unclaimedLockedPieceColor;
    };

    explicit PuzzleSaleJigsawPiece(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetPieceData(Piece pieceData, int puzzleSize, int index, Ref<PuzzleSaleMachine> machine,
                      Ref<PuzzleSaleController> controller);
    void SetUpPieceBuyView(const PuzzleSaleSaleItem& saleItem, CancellationToken cancellationToken);
    void CheckInteracted();
    void SetThisClaimed(bool claimed) const;
    Task<> UpdateMyFace();
    void ReleaseResources();

private:
    void OnBuyClicked();
    Task<> SuccessBuy();
    Task<> FlipThis();

    Wiring _ui;
    Piece _piece;
    /// The place in the buying order, from 1.
    int _myIndex = 0;
    Ref<PuzzleSaleMachine> _machine;
    Ref<PuzzleSaleController> _controller;
    PuzzleSaleSaleItem _myItem;
    std::vector<Ref<SceneObject>> _floatingRewards;
};

}
