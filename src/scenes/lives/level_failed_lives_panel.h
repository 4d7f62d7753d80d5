#pragma once

#include "engine/ui/node.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class BoosterToggles;

namespace Ui
{
class Button;
}

/// Shows the life that giving up has cost, and offers another try with boosters. The view hub owns it.
class LevelFailedLivesPanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<SceneObject> lifeLostGo;
        Ref<SceneObject> unlimitedLivesGo;
        Ref<BoosterToggles> boosterToggles;
        Ref<Ui::Button> tryAgainButton;
        Ref<Ui::Button> closeButton;
    };

    explicit LevelFailedLivesPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Show(bool hasUnlimitedLives, int livesCount, Callback onPlayLevel, Callback onReturnToHome);
    bool EnoughLives() const { return _hasUnlimitedLives || _currentLivesAmount > 0; }

    /// Without a life, opens the lives panel on top.
    void RestartGame();
    /// Closes without replaying or going home: the level has been left otherwise.
    void OnNewGame() override;
    void OnLivesChanged();
    void OnUnlimitedLivesChanged(bool hasUnlimitedLives);

    void OnCreate() override;

private:
    void Close();

    Wiring _ui;
    Callback _onPlayLevel;
    Callback _onReturnToHome;
    bool _hasUnlimitedLives = false;
    int _currentLivesAmount = 0;
};

Ref<LevelFailedLivesPanel> BuildLevelFailedLivesPanel(Ui::Node parent);

}
