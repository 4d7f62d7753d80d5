#pragma once

#include "metagame/goods/inventory_item_id.h"
#include "ui_toolkit/panels/panel_with_background.h"

#include <vector>

namespace Tumbletile
{

class BoosterToggles;
class BoosterTutorial;
class IPanelStateListener;
class LevelBadgeView;
class LocalizedRichText;
class WinningStreakLevelView;

namespace Ui
{
class Button;
class Node;
}

/// The popup before a level, on which the player picks boosters. The view hub owns it.
class BoosterPanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<SceneObject> winningStreakParent;
        Ref<Ui::Image> winningStreakFillBar;
        std::vector<Ref<WinningStreakLevelView>> streakLevelViews;
        Ref<LocalizedRichText> levelIndexText;
        Ref<BoosterToggles> boosterToggles;
        Ref<Ui::Button> playButton;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> infoButton;
        Ref<LevelBadgeView> levelBadge;
        std::vector<Ref<IPanelStateListener>> challengeProgressNotches;
        /// The standing of running events, such as a race. They are set up before the panel opens, and hear that it
        /// has closed.
        std::vector<Ref<IPanelStateListener>> eventFooters = {};
        Ref<BoosterTutorial> tutorial;
    };

    explicit BoosterPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// `onBoostersSelected` opens the level, and does not run when the panel is closed.
    void Show(int nextLevelIndex, bool isWinningStreakActive, int currentWinningStreak, Callback onBoostersSelected);

    void PlayGame() { Close(_onBoostersSelected); }
    void ClosePanelFromCloseButton() { Close({}); }
    void ShowWinningStreakInfoPopup();

    void OnCreate() override;

private:
    void Close(Callback then);

    Wiring _ui;
    Callback _onBoostersSelected;
};

Ref<BoosterPanel> BuildBoosterPanel(Ui::Node parent);

}
