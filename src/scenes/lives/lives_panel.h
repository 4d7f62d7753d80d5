#pragma once

#include "engine/ui/node.h"
#include "runtime/time_span.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class Label;
}

/// Shows the time to the next life, sells a refill, and hands out the lives bank's gifts. It opens from the home
/// screen's counter, or over the level-failed panel when no life is left.
class LivesPanel final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Label> headerTitle;
        Ref<Ui::Button> closeButton;

        Ref<SceneObject> refillLivesPopup;
        Ref<Ui::Label> livesAmountText;
        Ref<Ui::Label> timeRemainingToGetLiveText;
        Ref<Ui::Button> refillLivesButton;
        Ref<Ui::Button> freeLivesButton;
        Ref<Ui::Button> useFreeLivesButton;
        Ref<Ui::Label> useFreeLivesText;

        Ref<SceneObject> fullOfLivesPopup;
        Ref<Ui::Button> continueButtonFullLives;
        Ref<SceneObject> unlimitedLivesPopup;
        Ref<Ui::Button> continueButtonUnlimitedLives;
    };

    explicit LivesPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    /// After a failed level.
    void Show(Callback onLivesRefilled, Callback onPopupClosed);

    /// After a failed level it opens only when the player really has no life.
    void EnablePanel(bool popupModeLevelFailed);

    void OnLivesChanged(int value);
    void OnUnlimitedLivesChanges(bool isUnlimited);

    void OnCreate() override;

private:
    void OnLiveTimeRemainingChange(TimeSpan timeRemaining);
    void SwitchPanel();
    void RefillLives();
    void FreeLives();
    void UseAsManyFreeLivesAsNeededToFill();
    void ClosePanel();

    Wiring _ui;
    bool _isLevelFailed = false;
    Callback _onLivesRefilled;
    Callback _onPopupClosed;
};

Ref<LivesPanel> BuildLivesPanel(Ui::Node parent);

}
