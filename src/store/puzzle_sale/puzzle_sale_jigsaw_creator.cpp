/*
 * Replaces the puzzle board with new pieces and passes later calls on to them. One index ties
 * together an offer, its edge data, its holder and its piece. A rebuild cancels what the old
 * pieces wait for, destroys them, and only then creates the new ones with a fresh token.
 */
#include "store/puzzle_sale/puzzle_sale_jigsaw_creator.h"

#include "runtime/exception.h"
#include "runtime/format.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_piece.h"

namespace Tumbletile
{

void PuzzleSaleJigsawCreator::CreateNewJigsawBoard(const std::vector<PuzzleSaleSaleItem>& piecesDetails,
                                                   Ref<PuzzleSaleController> puzzleSaleController)
{
    _controller = std::move(puzzleSaleController);
    // Half the count is a square's side for four offers, as 2 x 2 is 4, but not for six, as 3 x 3
    // is 9.
    const int size = static_cast<int>(piecesDetails.size()) / 2;
    // The new source is in place before the old one is cancelled, so the new pieces' tokens stay
    // live.
    std::exchange(_cancellationTokenSource, CancellationSource()).Cancel();
    ReleaseActivePieces();
    _allPieces = PuzzleSaleShapes::GenerateNewPieceEdgeData(size);
    if (std::ssize(piecesDetails) != std::ssize(_allPieces))
        throw ArgumentOutOfRangeException(
            Format("piecesDetails: the board has {0} pieces for {1} offers", _allPieces.size(), piecesDetails.size()));
    for (std::size_t index = 0; index < piecesDetails.size(); ++index)
    {
        const auto piece = Instantiate(_ui.jigsawPieceTemplate, _ui.cellHolders.at(index));
        piece->SetThisClaimed(false);
        piece->SetPieceData(_allPieces.at(index), size, static_cast<int>(index), _machine, _controller);
        piece->SetUpPieceBuyView(piecesDetails[index], _cancellationTokenSource.Token());
        _allTemplatePieces.push_back(piece);
    }
}

void PuzzleSaleJigsawCreator::ReleaseActivePieces()
{
    for (const auto& piece : std::exchange(_allTemplatePieces, {}))
    {
        // A piece may have been destroyed already by other means.
        if (!piece)
            continue;
        piece->ReleaseResources();
        piece->Owner()->Destroy();
    }
    _allPieces.clear();
}

void PuzzleSaleJigsawCreator::PlacePiece(int pieceIndex) const
{
    // Counts from 0, while the pieces' own numbers count from 1. An index past the built pieces is
    // ignored; a negative one must not be passed.
    if (pieceIndex < std::ssize(_allTemplatePieces))
        _allTemplatePieces[pieceIndex]->SetThisClaimed(true);
}

void PuzzleSaleJigsawCreator::UpdatePiecesBuyButton() const
{
    for (const auto& piece : _allTemplatePieces)
        piece->CheckInteracted();
}

void PuzzleSaleJigsawCreator::UpdatePiecesFace() const
{
    for (const auto& piece : _allTemplatePieces)
        piece->UpdateMyFace().Forget();
}

}
