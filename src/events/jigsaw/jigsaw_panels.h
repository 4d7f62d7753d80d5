#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"

#include <vector>

namespace Tumbletile
{

class JigsawBoardCamera;
class JigsawController;
class JigsawInformationPopup;
class JigsawMachine;

namespace Ui
{
class CanvasGroup;
class Graphic;
}

/// Offers the jigsaw, and starts the puzzle with START. Below the unlock level it only says when it unlocks.
class JigsawViewActivator final : public ChallengeActivatorPanel
{
public:
    struct Wiring
    {
        Parts panel;
        /// The panel's continue button.
        Ref<Ui::Button> startButton;
        Ref<Ui::Label> startLabel;
        Ref<Ui::Label> levelLabelUnder;
        /// The month's picture, faint.
        Ref<Ui::Image> preview;
        Ref<JigsawMachine> machine;
    };

    explicit JigsawViewActivator(Wiring wiring) : ChallengeActivatorPanel(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise(Ref<BaseChallengeController> baseChallenge) override;
    void OnShow() override;
    void SetUp() override;
    void SetUpLocked();
    void ActivateJigsaw();

private:
    JigsawController& Challenge() const;

    Wiring _ui;
};

/// The board, with the header above it. Each opening places the pieces that were earned.
class JigsawViewMain final : public ChallengeMainPanel
{
public:
    struct Wiring
    {
        Parts panel;
        Ref<JigsawInformationPopup> informationPopup;
        Ref<Ui::Button> infoButton;
        Ref<JigsawMachine> machine;
    };

    explicit JigsawViewMain(Wiring wiring) : ChallengeMainPanel(wiring.panel), _ui(std::move(wiring)) {}

    void OnCreate() override;
    void PassOverCameraReference(Ref<JigsawBoardCamera> camera);
    void OnShow(Callback extraCallback) override;
    void OnClose(bool instant, Callback extraOnCloseCallback) override;

private:
    JigsawController& Challenge() const;

    Wiring _ui;
    Ref<JigsawBoardCamera> _myCamera;
};

/// Ends a window whose puzzle was left unfinished. It never opens: it records the end and resets the event.
class JigsawViewEnded final : public ChallengeEndedPanel
{
public:
    explicit JigsawViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}

    void OnShow(Callback extraAction) override;
};

/// The rules, whose lines fade in one after another the first time.
class JigsawViewInfo final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        /// Both close it.
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> continueButton;
        std::vector<Ref<Ui::Graphic>> listOfItems;
    };

    explicit JigsawViewInfo(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Initialise();
    void OnShow(bool animated);

private:
    void SetButtonsInteractable(bool interactable) const;

    Wiring _ui;
};

/// The bubble under the board that sends the player to win more levels, or says that the puzzle is complete.
class JigsawInformationPopup final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> group;
        Ref<Ui::Button> myButton;
        Ref<SceneObject> playMore;
        Ref<SceneObject> completedObject;
    };

    explicit JigsawInformationPopup(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetMainPanel(Ref<JigsawViewMain> panel) { _mainPanel = std::move(panel); }
    bool IsOpen() const { return _isOpen; }
    void OnShow();
    void OnPlay();

    void OnCreate() override;
    void OnEnable() override;

private:
    void SetTakesTaps(bool takes) const;

    Wiring _ui;
    Ref<JigsawViewMain> _mainPanel;
    bool _isOpen = false;
};

/// The row under the board, which steps aside while pieces are placed.
class JigsawFooter final : public Component
{
public:
    explicit JigsawFooter(Ref<Ui::CanvasGroup> canvasGroup) : _canvasGroup(std::move(canvasGroup)) {}

    void FadeOut();
    void FadeIn();

private:
    Ref<Ui::CanvasGroup> _canvasGroup;
};

}
