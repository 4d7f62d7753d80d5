#pragma once

#include "challenges/core/sale_item.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "runtime/cancellation.h"

namespace Tumbletile
{

class EndlessSaleController;
class EndlessSalePiece;

namespace Ui
{
class CanvasGroup;
}

/// The endless sale's row of offer cards in its main panel. Only the first can be bought; a purchase moves the others
/// one place on, and brings in the offer six further along the chain at the end.
class EndlessSaleMachine final : public Component
{
public:
    struct Wiring
    {
        /// Refuses taps while the row moves.
        Ref<Ui::CanvasGroup> canvasGroup;
        /// The six places of the cards, in order. The last one receives new cards.
        std::vector<Ref<SceneObject>> pieceHolders;
        Template<EndlessSalePiece> pieceTemplate;
    };

    explicit EndlessSaleMachine(Wiring wiring) : _ui(std::move(wiring)) {}

    void CreateNewPieces(const std::vector<SaleItem>& piecesDetails, Ref<EndlessSaleController> controller);
    void ReleaseActivePieces();
    void SetPiecesView() const;

    /// Started by a bought card, which does not wait for it.
    Task<> MoveRestOfPieces(Ref<EndlessSalePiece> endlessSalePiece);

    const std::vector<Ref<EndlessSalePiece>>& ActivePieces() const { return _activePieces; }

    void OnDestroy() override { _cancellationTokenSource.Cancel(); }

private:
    Ref<EndlessSalePiece> NewPiece(int slot, int index);

    Wiring _ui;
    std::vector<Ref<EndlessSalePiece>> _activePieces;
    std::vector<SaleItem> _piecesDetailsHeld;
    Ref<EndlessSaleController> _challengeController;
    CancellationSource _cancellationTokenSource;
    /// Counts the rows built and released.
    int _page = 0;
};

}
