/*
 * Builds the row of cards from the stored place in the chain and shifts it after each purchase.
 * `_page` ties the two together: releasing the row raises it, and a move that wakes from a tween
 * to find another number stops. The record must already point past the bought offer when
 * `MoveRestOfPieces` runs, because the incoming card is worked out from it.
 */
#include "store/endless_sale/endless_sale_machine.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "store/endless_sale/endless_sale_chain.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/endless_sale/endless_sale_piece.h"

namespace Tumbletile
{

void EndlessSaleMachine::CreateNewPieces(const std::vector<SaleItem>& piecesDetails,
                                         Ref<EndlessSaleController> controller)
{
    // Cancels the setup of earlier cards that may still be waiting, and leaves a fresh source for
    // the new ones.
    std::exchange(_cancellationTokenSource, CancellationSource()).Cancel();
    _challengeController = std::move(controller);
    // Held before any card is made, since `NewPiece` takes its offer from here, also later when a
    // move brings one in.
    _piecesDetailsHeld = piecesDetails;
    ReleaseActivePieces();

    const auto record = EndlessSaleDataManager::Get();
    const EndlessSaleChain::Row row =
        EndlessSaleChain::RowFrom(record->GetPiecesClaimed(), static_cast<int>(piecesDetails.size()));
    // A finished list is stored as its start: with 10 offers and 10 claimed, the row holds 0 to 5
    // and the record becomes 0.
    if (row.restarts)
        record->SetPiecesClaimed(0);
    for (std::size_t slot = 0; slot < row.offers.size(); ++slot)
        _activePieces.push_back(NewPiece(static_cast<int>(slot), row.offers[slot]));
    SetPiecesView();
}

Ref<EndlessSalePiece> EndlessSaleMachine::NewPiece(int slot, int index)
{
    const auto piece = Instantiate(_ui.pieceTemplate, _ui.pieceHolders.at(slot));
    piece->SetPieceData(index, this, _challengeController);
    piece->SetUpPieceBuyView(_piecesDetailsHeld.at(index), _cancellationTokenSource.Token());
    return piece;
}

void EndlessSaleMachine::ReleaseActivePieces()
{
    ++_page;
    // A move that was cut short leaves the group refusing taps, so it is opened again here.
    _ui.canvasGroup->SetInteractable(true);
    for (const auto& piece : std::exchange(_activePieces, {}))
    {
        if (!piece)
            continue;
        piece->ReleaseResources();
        piece->Owner()->Destroy();
    }
}

void EndlessSaleMachine::SetPiecesView() const
{
    for (std::size_t index = 0; index < _activePieces.size(); ++index)
        _activePieces[index]->SetInteracted(index == 0);
}

Task<> EndlessSaleMachine::MoveRestOfPieces(Ref<EndlessSalePiece> endlessSalePiece)
{
    // The row may be released while it moves, when the panel closes.
    const int page = _page;
    _ui.canvasGroup->SetInteractable(false);
    // Taken out before it is destroyed, so that the loop below meets only the cards that stay.
    std::erase(_activePieces, endlessSalePiece);
    endlessSalePiece->ReleaseResources();
    endlessSalePiece->Owner()->Destroy();

    for (std::size_t index = 0; index < _activePieces.size(); ++index)
    {
        // With the first card gone, each index is one place ahead of where its card still hangs:
        // the card from the second holder goes to the first.
        const Ref<SceneObject> card = _activePieces[index]->Owner();
        card->SetParent(_ui.pieceHolders.at(index));
        co_await Tweens::LocalMove(card, {}, 0.12f);
        // Tested before the list is used again, because a release during the tween has emptied it.
        if (page != _page)
            co_return;
        _activePieces[index]->SetInteracted(index == 0);
    }

    const int count = static_cast<int>(_piecesDetailsHeld.size());
    if (count > 0 && !_ui.pieceHolders.empty())
    {
        // With 10 offers and index 3 just bought, the record says 4, the cards left are 4 to 8,
        // and (4 + 5) % 10 brings in 9.
        const int index = EndlessSaleChain::IncomingAfter(EndlessSaleDataManager::Get()->GetPiecesClaimed(), count);
        const auto piece = NewPiece(static_cast<int>(_ui.pieceHolders.size()) - 1, index);
        _activePieces.push_back(piece);
        SetPiecesView();
        piece->Owner()->SetLocalScale(0);
        co_await Tweens::Scale(piece->Owner(), 1.1f, 0.2f);
        if (page != _page)
            co_return;
        co_await Tweens::Scale(piece->Owner(), 1, 0.05f);
    }
    _ui.canvasGroup->SetInteractable(true);
}

}
