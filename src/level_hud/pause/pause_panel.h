#pragma once

#include "engine/ui/node.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class LevelRuntimeData;
class WhatYouWillLoseBox;

/// Offers to go on, to open the settings or to quit the level. Quitting first shows, page by page, what would be lost.
class PausePanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<WhatYouWillLoseBox> whatYouWillLoseBox;

        Ref<SceneObject> pausePanel;
        Ref<Ui::Button> pauseCloseButton;
        Ref<Ui::Button> resumeGameButton;
        Ref<Ui::Button> settingsButton;
        Ref<Ui::Button> quitButton;

        Ref<SceneObject> quitLevelPanel;
        Ref<Ui::Button> quitCloseButton;
        Ref<Ui::Button> stayButton;
        Ref<Ui::Button> quitLevelButton;
    };

    static constexpr float AnimationDuration = 0.1f;

    explicit PausePanel(Wiring wiring) : PanelWithBackground(wiring.panel), _parts(std::move(wiring)) {}

    void Show(const std::shared_ptr<LevelRuntimeData>& levelData, Callback onContinue, Callback onAbandoned);
    /// Closes without going on or quitting: the level under it has been left.
    void OnNewGame() override;

private:
    void ConnectButtons();
    void DisconnectButtons();
    void ShowPage(const Ref<SceneObject>& page) const;
    void OpenSettings();
    void Continue() { Leave(_onContinue); }
    void Quit();
    void QuitLevel();
    void Leave(Callback then);

    Wiring _parts;
    Callback _onContinue;
    Callback _onAbandoned;
};

Ref<PausePanel> BuildPausePanel(Ui::Node parent);

}
