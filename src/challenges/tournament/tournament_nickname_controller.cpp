/*
 * Shows the name panel over the tournament and passes a confirmed name to the machine, which must
 * have been set before the panel opens. TryShow leads to OnShow at most once, remembered in Prefs,
 * while a tap on the player's row calls OnShow directly.
 */
#include "challenges/tournament/tournament_nickname_controller.h"

#include "challenges/tournament/tournament_machine.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace Tumbletile
{

void TournamentNicknameController::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.closeButton->OnClick.Add(this, &TournamentNicknameController::OnClose);
    _ui.confirmButton->OnClick.Add(this, &TournamentNicknameController::OnConfirm);
    _nicknameShown = Prefs::GetInt(NicknameShownDataKey, 0) == 1;
}

void TournamentNicknameController::TryShow()
{
    if (_nicknameShown)
        return;
    // Stored before the panel opens, so closing it without a name still counts as having been
    // asked.
    _nicknameShown = true;
    Prefs::SetInt(NicknameShownDataKey, 1);
    OnShow();
}

void TournamentNicknameController::OnShow()
{
    _ui.inputField->SetText(_tournamentMachine->PlayerName());
    ShowPanel();
}

void TournamentNicknameController::OnClose()
{
    HidePanel();
}

void TournamentNicknameController::OnConfirm()
{
    const std::string& name = _ui.inputField->Text();
    if (name.empty())
    {
        // Ends a shake that is still running, so repeated taps on confirm do not pile up on the
        // same field.
        Tweens::Kill(_ui.newNameInputFieldParent, true);
        Tweens::ShakePosition(_ui.newNameInputFieldParent, _ui.shakeStrength, _ui.shakeDuration,
                              {.vibrato = _ui.shakeVibrato, .randomness = 0, .fadeOut = true});
        return;
    }
    _tournamentMachine->SetPlayerName(name);
    HidePanel();
}

}
