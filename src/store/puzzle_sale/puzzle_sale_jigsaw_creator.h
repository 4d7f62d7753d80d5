#pragma once

#include "challenges/core/sale_item.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "runtime/cancellation.h"
#include "store/puzzle_sale/puzzle_sale_shapes.h"

namespace Tumbletile
{

class PuzzleSaleController;
class PuzzleSaleJigsawPiece;
class PuzzleSaleMachine;

/// Builds the puzzle sale's board of four pieces, one for each offer, each time the main panel opens.
class PuzzleSaleJigsawCreator final : public Component
{
public:
    struct Wiring
    {
        /// The pieces' places, in reading order.
        std::vector<Ref<SceneObject>> cellHolders;
        Template<PuzzleSaleJigsawPiece> jigsawPieceTemplate;
    };

    explicit PuzzleSaleJigsawCreator(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetMachine(Ref<PuzzleSaleMachine> machine) { _machine = std::move(machine); }

    /// Needs exactly four offers: the board is 2 x 2.
    void CreateNewJigsawBoard(const std::vector<PuzzleSaleSaleItem>& piecesDetails,
                              Ref<PuzzleSaleController> puzzleSaleController);
    void ReleaseActivePieces();
    void PlacePiece(int pieceIndex) const;
    void UpdatePiecesBuyButton() const;
    void UpdatePiecesFace() const;
    void CancelCancellationsTokens() const { _cancellationTokenSource.Cancel(); }

    void OnDestroy() override { CancelCancellationsTokens(); }

private:
    Wiring _ui;
    Ref<PuzzleSaleMachine> _machine;
    Ref<PuzzleSaleController> _controller;
    std::vector<Piece> _allPieces;
    std::vector<Ref<PuzzleSaleJigsawPiece>> _allTemplatePieces;
    CancellationSource _cancellationTokenSource;
};

}
