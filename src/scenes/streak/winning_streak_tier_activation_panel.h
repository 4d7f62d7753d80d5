/*
 * Declares the introduction panel, whose two buttons share one `Close` and differ in the callback
 * they pass. It answers a request while the streak has tiers and the introduction is not yet
 * marked as shown.
 */
#pragma once

#include "scenes/streak/streak_item_views.h"
#include "scenes/streak/streak_popup.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class WinningStreakTierAndTimeBehaviour;

namespace Ui
{
class Button;
}

/// Introduces the tiered streak, once for each installation.
class WinningStreakTierActivationPanel final : public PanelWithBackground, public StreakPopup
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<WinningStreakLevelViewDynamic> firstTierView;
        Ref<Ui::Label> timerText;
        Ref<Ui::Label> descriptionText;
        Ref<Ui::Button> playButton;
        Ref<Ui::Button> closeButton;
    };

    explicit WinningStreakTierActivationPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring))
    {
    }

    void Show() override;
    // Pass an empty callback to close without doing anything more.
    void Close(const Callback& playCallback);
    Ref<IPopup> HandlePopupToShow() override;

    void OnCreate() override;

private:
    bool AnswersRequest() const override;
    static void OpenLevel();

    Wiring _ui;
    // Set in `OnCreate`, and null when the streak has no tiers.
    Ref<WinningStreakTierAndTimeBehaviour> _streakBehaviour;
};

}
