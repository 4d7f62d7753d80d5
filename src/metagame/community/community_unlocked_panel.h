/*
 * Joins a panel with the popup queue: one object is both the handler that is asked and the popup
 * it returns.
 */
#pragma once

#include "metagame/popups/popup.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
}

/// Announces the community once, through the popup queue, when the player has unlocked it.
class CommunityUnlockedPanel final : public PanelWithBackground, public IPopup, public IPopupHandler
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<Ui::Button> openCommunityButton;
        Ref<Ui::Button> closeButton;
    };

    // The base reads `wiring.panel` before the move, since bases are initialized before members.
    explicit CommunityUnlockedPanel(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void Show() override;
    void Close();
    void GoToCommunity();

    SequencePriority GetSequencePriority() const override { return SequencePriority::AfterChest; }
    int Priority() const override { return 999; }
    Ref<IPopup> HandlePopupToShow() override;

    void OnCreate() override;
    void OnStart() override;

private:
    // Used for both showing and hiding.
    static constexpr float AnimationDuration = 0.15f;

    Wiring _ui;
};

}
