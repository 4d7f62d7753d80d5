#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_main_panel.h"

namespace Tumbletile
{

/// Opens nothing of its own: the sale's popup is its main panel. It shows only when something opens it directly.
class PickOneSaleViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit PickOneSaleViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    /// The player has joined: the sale's buttons stay on for the rest of the week.
    void SetUp() override;
    void OnShow() override;
};

/// The offers side by side, the offer of all of them under them, and a heap of coins at the foot of the screen.
class PickOneSaleViewMain final : public ChallengeMainPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<SceneObject> bottomCoinsImage;
        Ref<Ui::CanvasGroup> offersCanvasGroups;
    };

    explicit PickOneSaleViewMain(Wiring wiring)
        : ChallengeMainPanel(wiring.panel), _closeButton(wiring.panel.closeButton), _ui(std::move(wiring))
    {
    }

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;

    /// Becomes the popup queue's active popup, as the other challenges' panels do, also when its button opens it: so no
    /// popup that the queue offers meanwhile opens under it.
    void OnShow(Callback extraCallback) override;

private:
    void SetUp() const;
    void MoveCoinImageToBottom() const;

    Ref<Ui::Button> _closeButton;
    Wiring _ui;
};

}
