#pragma once

#include "engine/scene/component.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

class PuzzleSaleController;
class PuzzleSaleJigsawCreator;

namespace Ui
{
class Button;
class CanvasGroup;
class Image;
}

/// One mark along the puzzle sale's bar, for one piece.
class PuzzleSaleCheckPoint final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> unclaimedObj;
        Ref<SceneObject> claimedObj;
    };

    explicit PuzzleSaleCheckPoint(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetClaimed(bool claimed) const;

private:
    Wiring _ui;
};

/// The prize that covers the board when the puzzle is complete, until the player confirms it.
class PuzzleSaleBigCoinReward final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::Button> confirmButton;
        Ref<SceneObject> circleHolder;
    };

    explicit PuzzleSaleBigCoinReward(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;
    void ShowReward() const;

private:
    void OnConfirm() const;

    Wiring _ui;
};

/// The progress of the puzzle sale: the bar and its marks, the placed pieces, and the prize of the whole puzzle.
class PuzzleSaleMachine final : public Component
{
public:
    static constexpr int Pieces = 4;
    static constexpr int PrizeCoins = 500;

    struct Wiring
    {
        Ref<PuzzleSaleBigCoinReward> coinsReward;
        Ref<Ui::Image> sliderFill;
        std::vector<Ref<PuzzleSaleCheckPoint>> checkPoints;
        Ref<PuzzleSaleJigsawCreator> jigsawCreator;
    };

    explicit PuzzleSaleMachine(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The prize: 500 coins.
    static RewardList fakeList();

    /// `piecesClaimed` pieces are bought: marks, bar and placed pieces show it, and with all four the prize.
    void SetCheckPoints(int piecesClaimed);

    /// Grants the prize and completes the sale, unless that was done. True when it was granted now.
    bool ClaimPrize() const;

private:
    void WinPuzzle() const;

    Wiring _ui;
};

}
