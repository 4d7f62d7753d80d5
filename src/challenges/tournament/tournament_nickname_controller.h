#pragma once

#include "engine/math/vector.h"
#include "ui_toolkit/panels/panel_with_background.h"

namespace Tumbletile
{

class TournamentMachine;

namespace Ui
{
class Button;
class TextInput;
}

/// Lets the player name their row of the leaderboard. It asks once by itself, and again whenever the player taps their
/// own row.
class TournamentNicknameController final : public PanelWithBackground
{
public:
    struct Wiring
    {
        PanelSetup panel;
        Ref<SceneObject> newNameInputFieldParent;
        Ref<Ui::TextInput> inputField;
        Ref<Ui::Button> closeButton;
        Ref<Ui::Button> confirmButton;
        Vector3 shakeStrength = {10, 0, 0};
        float shakeDuration = 0.2f;
        int shakeVibrato = 20;
    };

    static constexpr const char* NicknameShownDataKey = "tournament_nickname_shown";

    explicit TournamentNicknameController(Wiring wiring) : PanelWithBackground(wiring.panel), _ui(std::move(wiring)) {}

    void SetMachine(Ref<TournamentMachine> machine) { _tournamentMachine = std::move(machine); }

    /// Only the first time ever.
    void TryShow();
    void OnShow();
    void OnClose();
    /// Any text that is not empty is taken as typed.
    void OnConfirm();

    void OnCreate() override;

private:
    Wiring _ui;
    Ref<TournamentMachine> _tournamentMachine;
    bool _nicknameShown = false;
};

}
