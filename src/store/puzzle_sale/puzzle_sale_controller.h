#pragma once

#include "challenges/core/sale_item.h"
#include "store/weekly_sale/weekly_sale_controller.h"

namespace Tumbletile
{

class OfferPurchase;
class PuzzleSaleDataManager;
class PuzzleSaleJigsawCreator;
class PuzzleSaleMachine;
class PuzzleSaleProperties;

/// A weekly sale of four offers bought one after another. Each uncovers a piece of a 2 x 2 puzzle over the week's
/// picture, and the fourth completes it with a prize of coins.
class PuzzleSaleController final : public WeeklySaleController
{
public:
    static constexpr const char* AdBanReason = "Puzzle Sale";

    struct Wiring
    {
        Parts challenge;
        Ref<PuzzleSaleJigsawCreator> jigsawCreator;
        Ref<PuzzleSaleMachine> machine;
        /// Swallows taps while a purchase is shown.
        Ref<SceneObject> blocker;
        /// One purchase at a time, for whichever piece is next.
        Ref<OfferPurchase> purchase;
    };

    /// Empty while no loaded scene has one.
    static Ref<PuzzleSaleController> Get();

    /// Throws when the configured settings are of another kind.
    static Ref<PuzzleSaleProperties> GetCastProperties();

    explicit PuzzleSaleController(Wiring wiring);

    std::string AdBansName() const override { return AdBanReason; }
    void CacheReceivedRewards(RewardList receivedRewards) override;

    /// Grants a bought piece, counts it, and with the fourth the prize, in one frame. `number` counts from 1.
    void GrantPiece(int number, const PuzzleSaleSaleItem& offer);
    /// The next piece, when it is that piece's product.
    bool GrantUnclaimedOffer(const std::string& productId) override;

    const Ref<OfferPurchase>& Purchase() const { return _ui.purchase; }

    /// Prepares the main panel: the week's picture, the board and the bar.
    void SetView();
    void BlockGame(bool block) const;
    bool IsGameBlocked() const;
    int PiecesClaimed() const { return _piecesClaimed; }

private:
    Ref<BaseChallengeProperties> GetPropertiesFromConfiguration() const override;
    void ClearProgress() override;
    void LoadSaleData() override { _loaded = true; }
    void OnComplete() override {}

    Wiring _ui;
    Ref<PuzzleSaleDataManager> _record;
    int _piecesClaimed = 0;
    bool _loaded = false;
};

}
