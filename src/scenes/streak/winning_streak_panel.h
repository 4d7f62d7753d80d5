/*
 * Declares a panel that also takes part in the popup flow: `HandlePopupToShow` hands the panel
 * over, `Show` fills it in and `Close` ends it.
 */
#pragma once

#include "scenes/streak/streak_popup.h"
#include "scenes/streak/winning_streak_level_view.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
}

/// Explains the plain streak.
class WinningStreakPanel final : public PanelWithBackground, public StreakPopup
{
public:
    struct Wiring
    {
        PanelSetup panel;
        std::vector<Ref<WinningStreakLevelView>> streakLevelViews;
        Ref<Ui::Image> winningStreakPanelFillBar;
        Ref<Ui::Button> winningStreakContinueButton;
        Ref<Ui::Button> winningStreakCloseButton;
    };

    // The base is built first, so `wiring.panel` is read before `wiring` is moved from.
    explicit WinningStreakPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Show() override;
    void Close();
    Ref<IPopup> HandlePopupToShow() override;

    void OnCreate() override;

private:
    Wiring _ui;
};

}
